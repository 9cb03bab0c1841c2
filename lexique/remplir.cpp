/*
 * Fills a grid read from a document with words of the lexicon and prints it as text. Loading fills
 * one GrilleEtLexique, whose document, index, notes and carte feed the search; a request that
 * contradicts the notes or leaves the grid is refused before the search starts. The grid goes to
 * sortie, the counts and complaints to erreurs, and a document is written to disk only after a
 * successful fill, when an output file was named.
 */
#include "remplir.h"

#include "chargement.h"
#include "commandes.h"
#include "ecriturefichier.h"
#include "normalisation.h"
#include "noyau/remplissage.h"

#include <QElapsedTimer>

int CommandeRemplir(const QString &dossierCommun, const DemandeLexique &demande, QTextStream &sortie,
                    QTextStream &erreurs)
{
    GrilleEtLexique g;
    if (!ChargerGrilleEtLexique(dossierCommun, QStringLiteral("lexique remplir"), demande.arguments.value(0),
                                {!demande.sansPreferences, true, {}}, g, erreurs))
        return SortieErreur;
    DocumentGrille &document = g.document;
    // Un mot banni qu'on demande de placer : la demande contredit les notes, elle est refusée.
    if (const QString refus = RefusDesBannis(BannisParmi(demande.aPlacer, g.carte));
        g.avecNotes && !refus.isEmpty()) {
        erreurs << "lexique remplir : " << refus << " (--sans-preferences remplit sans les notes)\n";
        return SortieErreur;
    }
    // Started after loading, so the time reported covers the search and its preparation, not the
    // reading of the lexicon.
    QElapsedTimer chrono;
    chrono.start();
    OptionsRemplissage options;
    options.graine = demande.graine;
    options.delaiMs = demande.delaiMs;
    for (const QString &mot : demande.aPlacer)
        options.aPlacer.push_back(Majusculer(NettoyerSaisie(mot)));
    // Left unset without notes, and tested again below to decide whether avoided words are
    // reported. Both pointers aim into g, which must outlive the search.
    if (g.avecNotes)
        options.notes = &g.notes;
    options.carte = &g.carte;
    const ReglagesGrille &r = document.reglages;
    options.chifLigs = r.ChifLigs;
    options.chifCols = r.ChifCols;
    if (!demande.rectangle.isEmpty()) {
        // Columns run along x and rows along y: with 10 rows and 12 columns, a rectangle starting
        // at column 8 may be at most 4 wide.
        if (!QRect(0, 0, r.NbCols, r.NbLigs).contains(demande.rectangle)) {
            erreurs << "lexique remplir : le rectangle sort de la grille, qui a " << r.NbLigs << " lignes et "
                    << r.NbCols << " colonnes\n";
            return SortieErreur;
        }
        options.selection = demande.rectangle;
    }
    const ResultatRemplissage resultat = Remplir(g.index, r.NbLigs, r.NbCols, document.cases, options);
    const QString bilan = QStringLiteral("%1 ms, %2 nœuds, %3 retours, %4 départs")
                              .arg(chrono.elapsed())
                              .arg(resultat.noeuds)
                              .arg(resultat.retours)
                              .arg(resultat.departs);
    if (resultat.issue != ResultatRemplissage::Issue::Remplie) {
        if (resultat.issue == ResultatRemplissage::Issue::TempsEcoule)
            erreurs << "lexique remplir : aucun remplissage trouvé en " << demande.delaiMs / 1000.0 << " s ("
                    << bilan << ")\n";
        else
            erreurs << "lexique remplir : impossible, " << resultat.raison << " (" << bilan << ")\n";
        // A search that ends without a fill answers "no"; SortieErreur is kept for requests or
        // files that cannot be handled.
        return SortieNon;
    }
    // The cells lie row after row in one string: with 12 columns, row 2 starts at 24. mid()
    // copies, so only the printed text gets "#" and resultat.cases keeps its "." for the document.
    for (std::int32_t l = 0; l < r.NbLigs; ++l)
        sortie << resultat.cases.mid(qsizetype(l) * r.NbCols, r.NbCols)
                      .replace(QLatin1Char('.'), QLatin1Char('#'))
               << '\n';
    // Pushes the grid out before the remarks, which would otherwise overtake it when both streams
    // share a terminal.
    sortie.flush();
    if (!resultat.casesIsolees.isEmpty())
        erreurs << "zones remplies, mais " << resultat.casesIsolees.size()
                << (resultat.casesIsolees.size() > 1 ? " cases blanches restent vides"
                                                     : " case blanche reste vide")
                << ", hors de toute zone de deux cases ou plus : "
                << resultat.casesIsolees.join(QStringLiteral(" ; ")) << " (" << bilan << ")" << Qt::endl;
    else
        erreurs << "rempli : " << bilan << Qt::endl;
    if (options.notes && resultat.evites.isEmpty())
        erreurs << "aucun mot évité sur " << resultat.mots << Qt::endl;
    else if (options.notes)
        erreurs << resultat.evites.size() << " mot" << (resultat.evites.size() > 1 ? "s" : "") << " évité"
                << (resultat.evites.size() > 1 ? "s" : "") << " sur " << resultat.mots
                << ", faute d'autre : " << resultat.evites.join(QStringLiteral(" ; ")) << Qt::endl;
    if (!resultat.preferesAbsents.isEmpty())
        erreurs << (resultat.preferesAbsents.size() > 1 ? "mots préférés sans place : "
                                                        : "mot préféré sans place : ")
                << resultat.preferesAbsents.join(QStringLiteral(" ; ")) << Qt::endl;
    if (demande.fichierSortie.isEmpty())
        return SortieOui;
    // Only the cells change; the settings go back as they were read. The grid is already printed
    // by now, so a failed write still returns an error after a complete output.
    document.cases = resultat.cases;
    const BilanEcriture ecrit = EcrireDUnCoup(demande.fichierSortie, EcrireDocument(document));
    if (!ecrit.faite) {
        erreurs << "lexique remplir : « " << demande.fichierSortie
                << " » n'a pas pu être écrit : " << ecrit.raison() << "\n";
        return SortieErreur;
    }
    return SortieOui;
}
