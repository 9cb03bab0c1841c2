#include "notes.h"

#include "commandes.h"
#include "normalisation.h"
#include "notesmots.h"

#include <QIODevice>

int CommandeNoter(const QString &dossierCommun, const DemandeLexique &demande, QTextStream &sortie,
                  QTextStream &erreurs)
{
    const QString saisie = demande.arguments.value(0);
    Note note = Note::Neutre;
    if (!NoteDuNom(demande.arguments.value(1), note)) {
        erreurs << "lexique noter : « " << demande.arguments.value(1)
                << " » n'est pas une note : preferer, eviter, bannir ou neutre" << Qt::endl;
        return SortieErreur;
    }
    if (const QString refus = RefusDuMot(NettoyerSaisie(saisie)); !refus.isEmpty()) {
        erreurs << "lexique noter : " << refus << Qt::endl;
        return SortieErreur;
    }
    const QByteArray mot = Majusculer(NettoyerSaisie(saisie));
    const QString dossier = demande.partage ? dossierCommun : DossierNotesUtilisateur();
    const QString fichier = QString::fromUtf8(demande.partage ? NomFichierNotesPartagees : NomFichierNotes);
    if (const QString raison = Noter(dossier, fichier, mot, note, demande.attenteMs); !raison.isEmpty()) {
        erreurs << "lexique noter : " << raison << Qt::endl;
        return SortieErreur;
    }
    sortie << mot << '\t' << NomDeNote(note) << Qt::endl;
    return SortieOui;
}

int CommandeNotes(const QString &dossierCommun, QTextStream &sortie, QTextStream &erreurs)
{
    const LectureNotes lecture = NotesEnVigueur(dossierCommun);
    for (const QString &faute : lecture.fautes)
        erreurs << "lexique notes : " << faute << '\n';
    if (!lecture.erreur.isEmpty())
        erreurs << "lexique notes : " << lecture.erreur << '\n';
    erreurs.flush();
    // Par morceaux : au plafond des notes, le texte entier et sa copie en UTF-16 doubleraient la mémoire. Les
    // lignes sont en ASCII : elles vont telles quelles à l'appareil de la sortie quand elle en a un.
    sortie.flush();
    QIODevice *appareil = sortie.device();
    QByteArray morceau;
    const auto envoyer = [&] {
        if (appareil)
            appareil->write(morceau);
        else
            sortie << morceau;
        morceau.clear();
    };
    for (const auto &[mot, note] : lecture.notes) {
        AjouterLigneDeNote(morceau, mot, note);
        if (morceau.size() >= (1 << 16))
            envoyer();
    }
    envoyer();
    sortie.flush();
    if (!lecture.erreur.isEmpty())
        return SortieErreur;
    return lecture.notes.empty() ? SortieNon : SortieOui;
}
