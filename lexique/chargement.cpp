#include "chargement.h"

#include "fichierlexique.h"
#include "lecturegrille.h"
#include "noyau/formesrares.h"

#include <QFile>

bool ChargerGrilleEtLexique(const QString &dossierCommun, const QString &commande,
                            const QString &cheminGrille, bool sansNotes, GrilleEtLexique &g,
                            QTextStream &erreurs)
{
    if (const QString illisible = LireGrille(cheminGrille, g.document); !illisible.isEmpty()) {
        erreurs << commande << " : « " << cheminGrille << " » : " << illisible << "\n";
        return false;
    }
    QFile lexique;
    QString raison;
    if (!OuvrirLexique(lexique, dossierCommun, raison) ||
        !g.index.construire(lexique, IndexLexique::LongueurMaxLigne, raison)) {
        erreurs << commande << " : " << CheminLexique(dossierCommun) << " : " << raison << "\n";
        return false;
    }
    if (sansNotes)
        return true;
    const LectureNotes lecture = NotesEnVigueur(dossierCommun);
    for (const QString &faute : lecture.fautes)
        erreurs << commande << " : " << faute << "\n";
    if (!lecture.erreur.isEmpty())
        erreurs << commande << " : " << lecture.erreur << "\n";
    g.notes = RangerLesNotes(g.index, lecture.notes,
                             FormesRaresDuLexique(g.index, CheminLexique(dossierCommun)).ensembles);
    g.avecNotes = true;
    return true;
}
