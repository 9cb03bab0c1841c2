/*
 * Stores and reads back the user's settings, each under its own key in one group. The object holds
 * only the file name: each read or write opens the settings afresh, so nothing is cached between
 * calls. Readers go through Lire and check what they get, falling back to a default or to no
 * value, while writers go through ecrire, which reports a refused write in its error text.
 */
#include "reglagesposte.h"

#include "preferences.h"
#include "stockagetouches.h"
#include "typesgrille.h"
#include "zoom.h"

#include <QSettings>
#include <memory>

namespace {
const QString Groupe = QStringLiteral("Poste");

std::unique_ptr<QSettings> Ouvrir(const QString &fichier)
{
    return OuvrirReglages(fichier, QStringLiteral("Software\\Quadri"));
}

QVariant Lire(const QString &fichier, const QString &nom)
{
    auto reglages = Ouvrir(fichier);
    return reglages->value(Groupe + QLatin1Char('/') + nom);
}

// An absent key gives an empty text, which toInt rejects, so absent, malformed and out-of-range
// values all end as nullopt.
std::optional<std::int32_t> EntierDans(const QVariant &valeur, std::int32_t min, std::int32_t max)
{
    bool ok = false;
    const int n = valeur.toString().trimmed().toInt(&ok);
    if (!ok || n < min || n > max)
        return std::nullopt;
    return n;
}
} // namespace

QStringList AjouterDocumentRecent(QStringList recents, const QString &chemin)
{
    // Removing before prepending moves a known path to the front instead of duplicating it: adding
    // c to a, b, c gives c, a, b. A new path added to 8 makes 9, and the oldest drops off.
    recents.removeAll(chemin);
    recents.prepend(chemin);
    while (recents.size() > NbDocumentsRecents)
        recents.removeLast();
    return recents;
}

ReglagesPoste::ReglagesPoste(const QString &fichier)
    : fichier_(fichier)
{
}

bool ReglagesPoste::ecrire(const QString &nom, const QVariant &valeur, QString &erreur) const
{
    auto reglages = Ouvrir(fichier_);
    reglages->setValue(Groupe + QLatin1Char('/') + nom, valeur);
    // setValue alone may leave the change pending; sync forces the write, so the status must be
    // read after it.
    reglages->sync();
    if (reglages->status() == QSettings::NoError)
        return true;
    erreur = QStringLiteral("Les réglages n'ont pas pu être enregistrés dans « %1 ». Ils valent pour cette "
                            "session seulement.")
                 .arg(reglages->fileName());
    return false;
}

Symetrie ReglagesPoste::symetrie() const
{
    return SymetrieDuNom(Lire(fichier_, QStringLiteral("Symetrie")).toString());
}

bool ReglagesPoste::garderSymetrie(Symetrie symetrie, QString &erreur) const
{
    return ecrire(QStringLiteral("Symetrie"), NomDeSymetrie(symetrie), erreur);
}

bool ReglagesPoste::motsPossibles() const
{
    // Only the exact text "oui" counts as true, so an absent value means hidden.
    return Lire(fichier_, QStringLiteral("MotsPossibles")).toString() == QLatin1String("oui");
}

bool ReglagesPoste::garderMotsPossibles(bool montres, QString &erreur) const
{
    return ecrire(QStringLiteral("MotsPossibles"), montres ? QStringLiteral("oui") : QStringLiteral("non"),
                  erreur);
}

std::optional<DerniereGrille> ReglagesPoste::derniereGrille() const
{
    const auto lignes =
        EntierDans(Lire(fichier_, QStringLiteral("NbLigs")), NbMinLignesColonnes, NbMaxLignesColonnes);
    const auto colonnes =
        EntierDans(Lire(fichier_, QStringLiteral("NbCols")), NbMinLignesColonnes, NbMaxLignesColonnes);
    const auto chLigs = EntierDans(Lire(fichier_, QStringLiteral("ChLigs")), EnChiffresArabes, EnLettres);
    const auto chCols = EntierDans(Lire(fichier_, QStringLiteral("ChCols")), EnChiffresArabes, EnLettres);
    // The four values stand or fall together: 31 rows discards the saved grid even if the other
    // three are valid.
    if (!lignes || !colonnes || !chLigs || !chCols)
        return std::nullopt;
    return DerniereGrille{*lignes, *colonnes, *chLigs, *chCols};
}

bool ReglagesPoste::garderDerniereGrille(const DerniereGrille &grille, QString &erreur) const
{
    // The chain stops at the first refused write, so erreur describes that one, and the keys
    // before it are already stored.
    return ecrire(QStringLiteral("NbLigs"), grille.NbLigs, erreur) &&
           ecrire(QStringLiteral("NbCols"), grille.NbCols, erreur) &&
           ecrire(QStringLiteral("ChLigs"), grille.ChLigs, erreur) &&
           ecrire(QStringLiteral("ChCols"), grille.ChCols, erreur);
}

QStringList ReglagesPoste::documentsRecents() const
{
    QStringList recents;
    // The stored list is filtered again because it may have been changed elsewhere; the first
    // occurrence of a path keeps its place.
    for (const QString &chemin : Lire(fichier_, QStringLiteral("DocumentsRecents")).toStringList())
        if (!chemin.isEmpty() && !recents.contains(chemin) && recents.size() < NbDocumentsRecents)
            recents << chemin;
    return recents;
}

bool ReglagesPoste::garderDocumentsRecents(const QStringList &recents, QString &erreur) const
{
    return ecrire(QStringLiteral("DocumentsRecents"), recents, erreur);
}

std::int32_t ReglagesPoste::zoom() const
{
    return ZoomLu(Lire(fichier_, QStringLiteral("Zoom")).toString());
}

bool ReglagesPoste::garderZoom(std::int32_t pourcent, QString &erreur) const
{
    return ecrire(QStringLiteral("Zoom"), pourcent, erreur);
}

ChoixExportPdf ReglagesPoste::exportPdf() const
{
    ChoixExportPdf choix;
    bool ok = false;
    const int solution = Lire(fichier_, QStringLiteral("ExportPdfSolution")).toString().toInt(&ok);
    // Each choice is checked on its own, so a bad solution does not lose a good cell size.
    if (ok && solution >= 0 && solution <= 3)
        choix.solution = solution;
    const double mm = Lire(fichier_, QStringLiteral("ExportPdfCase")).toString().toDouble(&ok);
    // A saved size of 0 falls below 2.0 and leaves caseMm at its default, which is also 0.
    if (ok && mm >= 2.0 && mm <= 30.0)
        choix.caseMm = mm;
    return choix;
}
bool ReglagesPoste::garderExportPdf(const ChoixExportPdf &choix, QString &erreur) const
{
    return ecrire(QStringLiteral("ExportPdfSolution"), QString::number(choix.solution), erreur) &&
           ecrire(QStringLiteral("ExportPdfCase"), QString::number(choix.caseMm), erreur);
}
