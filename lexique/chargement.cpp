/*
 * Loads in sequence what a grid command needs: the grid document, then the word index, then the
 * word notes if asked for. The order matters, since the grid can decide which word lengths are
 * indexed, and the notes are arranged against the finished index. Each stage writes straight into
 * the caller's structure, so a false return can leave it partly filled.
 */
#include "chargement.h"

#include "fichierlexique.h"
#include "lecturegrille.h"
#include "noyau/formesrares.h"

#include <QFile>

bool ChargerGrilleEtLexique(const QString &dossierCommun, const QString &commande,
                            const QString &cheminGrille, const BesoinsDeLaCommande &besoins,
                            GrilleEtLexique &g, QTextStream &erreurs)
{
    if (const QString illisible = LireGrille(cheminGrille, g.document); !illisible.isEmpty()) {
        erreurs << commande << " : « " << cheminGrille << " » : " << illisible << "\n";
        return false;
    }
    QFile lexique;
    QString raison;
    // Computed only once the grid is read, because the callback inspects the document; without a
    // callback the vector stays empty and goes unused.
    const std::vector<bool> longueurs =
        besoins.longueurs ? besoins.longueurs(g.document) : std::vector<bool>();
    const auto construire = [&] {
        return besoins.longueurs
                   ? g.index.construireLongueurs(lexique, longueurs, IndexLexique::LongueurMaxLigne, raison,
                                                 besoins.ensembles)
                   : g.index.construire(lexique, IndexLexique::LongueurMaxLigne, raison, nullptr, nullptr,
                                        besoins.ensembles);
    };
    // The short-circuit keeps the index from being built on a lexicon that did not open.
    if (!OuvrirLexique(lexique, dossierCommun, raison) || !construire()) {
        erreurs << commande << " : " << CheminLexique(dossierCommun) << " : " << raison << "\n";
        return false;
    }
    // Une ligne dont le mot ne s'accorde pas à son nombre n'est pas un mot à placer : nommée, et laissée.
    for (const QString &ecartee : g.index.ecartees().textes())
        erreurs << commande << " : " << CheminLexique(dossierCommun) << ", " << ecartee << "\n";
    if (!besoins.notes)
        return true;
    LectureNotes lecture = NotesEnVigueur(dossierCommun);
    for (const QString &faute : lecture.fautes)
        erreurs << commande << " : " << faute << "\n";
    // A read error is reported but does not stop by itself; only horsBornes does.
    if (!lecture.erreur.isEmpty())
        erreurs << commande << " : " << lecture.erreur << "\n";
    // Un fichier de notes hors de ses bornes n'est pas lu : remplir sans lui changerait le résultat en
    // silence.
    if (lecture.horsBornes)
        return false;
    g.notes = RangerLesNotes(g.index, lecture.notes,
                             besoins.formesRares
                                 ? FormesRaresDuLexique(g.index, CheminLexique(dossierCommun)).ensembles
                                 : EnsemblesParLongueur());
    // Moved last, because RangerLesNotes above still reads these notes.
    g.carte = std::move(lecture.notes);
    g.avecNotes = true;
    return true;
}
