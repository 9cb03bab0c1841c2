/*
 * Checks what was typed in the preferences box and carries the accepted values into the session
 * state. VerifierPreferences leads: it reads the two sizes through VerifierNombre, and only when
 * all the fields are usable does it turn the labels into styles and compare them with the sizes.
 * The returned message and PeutFermer go together: the box may close only when the message is
 * empty.
 */
#include "preferences.h"

#include "typesgrille.h"

bool LireNombreEntier(const QString &texte, std::int32_t &valeur)
{
    const QString t = texte.trimmed();
    int debut = 0;
    if (!t.isEmpty() && (t[0] == QLatin1Char('+') || t[0] == QLatin1Char('-')))
        debut = 1;
    // Rejects an empty text as well as a sign on its own.
    if (t.size() == debut)
        return false;
    // Only the digits 0 to 9 pass, so "1e3" or "1 000" fails here, while " +12 " gives 12. Numbers
    // too large for an int are caught by toInt below, and valeur is then left unchanged.
    for (int i = debut; i < t.size(); ++i)
        if (t[i] < QLatin1Char('0') || t[i] > QLatin1Char('9'))
            return false;
    bool ok = false;
    const int n = t.toInt(&ok, 10);
    if (ok)
        valeur = n;
    return ok;
}

// The comparison is exact, case included. The caller takes 0 as "no style", so no real style may
// have that value.
std::int32_t StyleDuLibelle(const QString &libelle)
{
    if (libelle == QLatin1String("Chiffres arabes"))
        return EnChiffresArabes;
    if (libelle == QLatin1String("Chiffres romains"))
        return EnChiffresRomains;
    if (libelle == QLatin1String("Lettres"))
        return EnLettres;
    return 0;
}

// Un nombre de lignes ou de colonnes : entier, puis dans les bornes. Renvoie faux en cas d'échec.
static bool VerifierNombre(const QString &texte, const QString &messageErrone, const QString &quoi,
                           std::int32_t &destination, QString &message)
{
    // Reading into a local variable keeps the previous size in destination when the text is wrong
    // or out of bounds.
    std::int32_t n = 0;
    if (!LireNombreEntier(texte, n)) {
        message = messageErrone;
        return false;
    }
    if (n < NbMinLignesColonnes || n > NbMaxLignesColonnes) {
        message = QStringLiteral("Le nombre de %1 doit être compris entre %2 et %3")
                      .arg(quoi)
                      .arg(NbMinLignesColonnes)
                      .arg(NbMaxLignesColonnes);
        return false;
    }
    destination = n;
    return true;
}

QString VerifierPreferences(const SaisiePreferences &saisie, EtatPreferences &etat)
{
    QString message;
    etat.PeutFermer = true;
    bool valide = true;

    if (saisie.cbChLigs.isEmpty()) {
        message = QStringLiteral("ChiffrageLigs vide");
        valide = false;
    }
    if (saisie.cbChCols.isEmpty()) {
        message = QStringLiteral("ChiffargeCol vide");
        valide = false;
    }
    // The &= operator does not short-circuit: both numbers are checked even after a failure, so a
    // correct one is stored although the other is refused.
    valide &= VerifierNombre(saisie.txtNbLigs, QStringLiteral("NbLigs erronée"), QStringLiteral("lignes"),
                             etat.NmbLigs, message);
    valide &= VerifierNombre(saisie.txtNbCols, QStringLiteral("NbCols erronée"), QStringLiteral("colonnes"),
                             etat.NmbCols, message);

    if (valide) {
        // Un libellé inconnu garde le style pris auparavant dans cette session.
        if (const std::int32_t style = StyleDuLibelle(saisie.cbChLigs))
            etat.ChLigs = style;
        if (const std::int32_t style = StyleDuLibelle(saisie.cbChCols))
            etat.ChCols = style;
        const QString inconnu = QStringLiteral(
            "Chiffrage des %1 inconnu : choisissez Chiffres arabes, Chiffres romains ou Lettres");
        // A zero means that the label is unknown and that no style was chosen earlier in the
        // session either.
        if (etat.ChLigs == 0)
            message = inconnu.arg(QStringLiteral("lignes"));
        if (etat.ChCols == 0)
            message = inconnu.arg(QStringLiteral("colonnes"));
        const QString romains = QStringLiteral("Les chiffres romains ne peuvent dépasser 20");
        const QString lettres = QStringLiteral("Les lettres ne peuvent dépasser 26");
        // These limits are those of ConversionChiffre, which would go back to Arabic digits beyond
        // them. So 25 rows are refused in Roman numerals but accepted in letters.
        if (etat.ChLigs == EnChiffresRomains && etat.NmbLigs > 20)
            message = romains;
        if (etat.ChCols == EnChiffresRomains && etat.NmbCols > 20)
            message = romains;
        if (etat.ChLigs == EnLettres && etat.NmbLigs > 26)
            message = lettres;
        if (etat.ChCols == EnLettres && etat.NmbCols > 26)
            message = lettres;
    }

    if (!message.isEmpty())
        etat.PeutFermer = false;
    return message;
}
