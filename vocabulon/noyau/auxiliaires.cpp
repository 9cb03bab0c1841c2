/*
 * Conjugates avoir and être from two complete tables of forms, with no stem or ending to compute.
 * The input, a verb, a slash and a model number, selects the table; the verb must then match cell
 * 0, the infinitive. The caller gets either lexicon lines or a refusal message.
 */
#include "auxiliaires.h"

#include "normalisation.h"
#include "tableconjugaison.h"

namespace {
// clang-format off
// Les cellules 0 à 50, dans l'ordre de la table ; « - » : pas de forme (le participe d'être est invariable).
const ModeleConjugaison Avoir = {
    "avoir",
    "ai", "as", "a", "avons", "avez", "ont",
    "avais", "avais", "avait", "avions", "aviez", "avaient",
    "eus", "eus", "eut", "eûmes", "eûtes", "eurent",
    "aurai", "auras", "aura", "aurons", "aurez", "auront",
    "aurais", "aurais", "aurait", "aurions", "auriez", "auraient",
    "aie", "aies", "ait", "ayons", "ayez", "aient",
    "eusse", "eusses", "eût", "eussions", "eussiez", "eussent",
    "aie", "ayons", "ayez",
    "ayant",
    "eu", "eue", "eus", "eues"};

const ModeleConjugaison Etre = {
    "être",
    "suis", "es", "est", "sommes", "êtes", "sont",
    "étais", "étais", "était", "étions", "étiez", "étaient",
    "fus", "fus", "fut", "fûmes", "fûtes", "furent",
    "serai", "seras", "sera", "serons", "serez", "seront",
    "serais", "serais", "serait", "serions", "seriez", "seraient",
    "sois", "sois", "soit", "soyons", "soyez", "soient",
    "fusse", "fusses", "fût", "fussions", "fussiez", "fussent",
    "sois", "soyons", "soyez",
    "étant",
    "été", "-", "-", "-"};
// clang-format on
} // namespace

bool ConjuguerLAuxiliaire(const QString &saisie, ResultatAjout &resultat)
{
    const QString propre = NettoyerSaisie(saisie);
    const qsizetype barre = propre.lastIndexOf(QLatin1Char('/'));
    bool numerique = false;
    const int modele = barre < 0 ? 0 : propre.mid(barre + 1).toInt(&numerique);
    // Without a slash or a valid number, numerique stays false; the caller's result is then left
    // untouched.
    if (!numerique || (modele != 1 && modele != 2))
        return false;
    const ModeleConjugaison &formes = modele == 1 ? Avoir : Etre;
    resultat = {};
    // Both sides are compared in the lexicon's letters, so « ETRE/2 » is accepted as « être/2 »
    // is.
    if (Majusculer(propre.left(barre)) != Majusculer(QString::fromUtf8(formes[0]))) {
        resultat.message = QStringLiteral("Le modèle %1 est celui de « %2 » : seul ce verbe s'y conjugue.")
                               .arg(modele)
                               .arg(QString::fromUtf8(formes[0]));
        return true;
    }
    // The infinitive in cell 0 gives a line too, and repeated forms are kept: « avais » comes out
    // twice.
    for (const char *forme : formes) {
        if (QByteArrayView(forme) == "-")
            continue;
        // The length is counted on the converted letters: « eûmes » gives 5, a tab, then EUMES.
        const QByteArray lettres = Majusculer(QString::fromUtf8(forme));
        resultat.lignes << QString::number(lettres.size()) + QLatin1Char('\t') + QString::fromLatin1(lettres);
    }
    return true;
}
