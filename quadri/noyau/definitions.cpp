/*
 * Provides the calculations behind the clues of a grid: moving from one to the next, extracting
 * the words they refer to, detecting whether any is filled in, and preparing their text for
 * display. These functions keep no state and work on plain values, with rows and columns counted
 * from 0.
 */
#include "definitions.h"

#include <algorithm>

RepereDefinition DefinitionVoisine(RepereDefinition repere, std::int32_t nbLigs, std::int32_t nbCols,
                                   bool suivante)
{
    const std::int32_t total = nbLigs + nbCols;
    // An empty grid must leave here: it would give the clamp inverted bounds and the modulo a zero
    // divisor.
    if (total <= 0)
        return {};
    // Une seule suite : les lignes 0 à nbLigs - 1, puis les colonnes.
    const std::int32_t place =
        std::clamp(repere.horizontale ? repere.rang : nbLigs + repere.rang, 0, total - 1);
    // Adding total - 1 steps back without a negative remainder. With 3 rows and 4 columns, going
    // back from column 0 is (3 + 6) % 7 = 2, the last row, and going on from column 3 is (6 + 1) %
    // 7 = 0.
    const std::int32_t voisine = (place + (suivante ? 1 : total - 1)) % total;
    return voisine < nbLigs ? RepereDefinition{true, voisine} : RepereDefinition{false, voisine - nbLigs};
}

QString MotsDuRepere(const QString &cases, std::int32_t nbLigs, std::int32_t nbCols, RepereDefinition repere)
{
    const std::int32_t longueur = repere.horizontale ? nbCols : nbLigs;
    const std::int32_t bornes = repere.horizontale ? nbLigs : nbCols;
    if (repere.rang < 0 || repere.rang >= bornes)
        return {};
    QStringList mots;
    QString zone;
    const auto finir = [&] {
        if (zone.size() >= 2)
            mots << zone;
        zone.clear();
    };
    for (std::int32_t k = 0; k < longueur; ++k) {
        const qsizetype n =
            repere.horizontale ? qsizetype(repere.rang) * nbCols + k : qsizetype(k) * nbCols + repere.rang;
        // Cells beyond the end of a short string are read as empty.
        const QChar c = n < cases.size() ? cases.at(n) : QLatin1Char(' ');
        // The dot changes meaning between input and output: a black cell on the way in, an empty
        // one on the way out. A row "AB.C " thus gives "AB C.".
        if (c == QLatin1Char('.'))
            finir();
        else
            zone += c == QLatin1Char(' ') ? QLatin1Char('.') : c;
    }
    // Closes the zone that runs up to the edge, which no black cell has ended.
    finir();
    return mots.join(QLatin1Char(' '));
}

bool ADesDefinitions(const QStringList &definitionsH, const QStringList &definitionsV)
{
    // Text made only of spaces counts as filled in.
    const auto remplie = [](const QString &texte) { return !texte.isEmpty(); };
    return std::any_of(definitionsH.begin(), definitionsH.end(), remplie) ||
           std::any_of(definitionsV.begin(), definitionsV.end(), remplie);
}

QString TexteAMontrer(const QString &texte)
{
    const bool coupe = texte.size() > LongueurMontree;
    const QString debut = coupe ? texte.left(LongueurMontree) : texte;
    QString montre;
    montre.reserve(debut.size() + debut.size() / 30 + 2);
    qsizetype suite = 0; // caractères d'un seul tenant jusqu'ici
    for (const QChar c : debut) {
        suite = c.isSpace() ? 0 : suite + 1;
        // The break goes before the 31st character, which then starts the new run, hence the reset
        // to 1. An unbroken run of 65 characters gets two breaks, before the 31st and the 61st.
        if (suite > 30) {
            montre += QChar(0x200B);
            suite = 1;
        }
        montre += c;
    }
    if (coupe)
        montre += QStringLiteral(" …");
    return montre;
}
