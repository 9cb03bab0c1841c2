/*
 * Records one word's note, and lists either the notes held in files or the delivered default list
 * with whatever overrides it. CommandeNoter writes through Noter to the user's file or the shared
 * one; CommandeNotes reads the notes back, or hands over to BannisParDefaut. Results go to the
 * output stream and complaints to the error stream, so a listing can be piped without mixing the
 * two.
 */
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
    // The note name and then the word are checked before Noter is called, so a refused request
    // writes nothing.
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

namespace {
int BannisParDefaut(const QString &dossierCommun, QTextStream &sortie, QTextStream &erreurs)
{
    const LectureNotes siennes = LireNotes(DossierNotesUtilisateur() + QString::fromUtf8(NomFichierNotes));
    const LectureNotes partagees = LireNotes(dossierCommun + QString::fromUtf8(NomFichierNotesPartagees));
    // Bad lines and read errors are reported without stopping: the notes that were read still
    // count below.
    for (const LectureNotes *l : {&partagees, &siennes}) {
        for (const QString &faute : l->fautes)
            erreurs << "lexique notes : " << faute << '\n';
        if (!l->erreur.isEmpty())
            erreurs << "lexique notes : " << l->erreur << '\n';
    }
    for (const auto &[mot, note] : NotesParDefaut()) {
        const auto sienne = siennes.notes.find(mot);
        const auto partagee = partagees.notes.find(mot);
        // The user's note is tested first, so it hides a shared note on the same word; the
        // delivered note shows only when neither file has the word.
        if (sienne != siennes.notes.end())
            sortie << mot << '\t' << NomDeNote(sienne->second) << "\tnoté par l'utilisateur\n";
        else if (partagee != partagees.notes.end())
            sortie << mot << '\t' << NomDeNote(partagee->second) << "\tnoté par les notes partagées\n";
        else
            sortie << mot << '\t' << NomDeNote(note) << '\n';
    }
    sortie.flush();
    return NotesParDefaut().empty() ? SortieErreur : SortieOui;
}
} // namespace

int CommandeNotes(const QString &dossierCommun, bool defaut, QTextStream &sortie, QTextStream &erreurs)
{
    if (defaut)
        return BannisParDefaut(dossierCommun, sortie, erreurs);
    // Les notes des fichiers seulement : --defaut montre la liste livrée.
    const LectureNotes lecture = NotesEnVigueur(dossierCommun, false);
    for (const QString &faute : lecture.fautes)
        erreurs << "lexique notes : " << faute << '\n';
    if (!lecture.erreur.isEmpty())
        erreurs << "lexique notes : " << lecture.erreur << '\n';
    erreurs.flush();
    // Par morceaux : au plafond des notes, le texte entier et sa copie en UTF-16 doubleraient la mémoire. Les
    // lignes sont en ASCII : elles vont telles quelles à l'appareil de la sortie quand elle en a un.
    sortie.flush();
    // Writing to the device bypasses the stream's buffer, hence the flush just before: text still
    // buffered would come out after the notes.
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
    // Sends the last piece, which stayed under the 65536 bytes that trigger a send in the loop.
    envoyer();
    sortie.flush();
    // A read error wins over the yes or no result, even though the notes that were read have been
    // printed.
    if (!lecture.erreur.isEmpty())
        return SortieErreur;
    return lecture.notes.empty() ? SortieNon : SortieOui;
}
