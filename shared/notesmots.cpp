/*
 * Reads, merges, writes and indexes the notes that rank words for filling a grid. Text lines
 * become a map from normalised word to note; NotesEnVigueur lays the user's map over the shared
 * one and puts the built-in bans beneath both. Noter changes a single word by taking the lock,
 * rereading the file, then replacing it whole. NotesSuivies keeps the merged result until a file's
 * fingerprint changes. RangerLesNotes turns the map into bit sets addressed by length and rank,
 * which suits lookups during filling better than searching the map.
 */
#include "notesmots.h"

#include "dossierpartage.h"
#include "dossiers.h"
#include "fichierlexique.h"
#include "fichierprive.h"
#include "normalisation.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <algorithm>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {
// Un fichier de notes tient des milliers de lignes, pas des millions : au-delà, ce n'en est pas un.
constexpr qint64 TailleMaxNotes = 64 << 20;

// This table serves both directions, from name to note and from note to name, so a new Note value
// needs its row here. Without one, AjouterLigneDeNote would write a line with nothing after the
// tab, which LireLigne would then report as faulty.
const std::pair<Note, const char *> Noms[] = {{Note::Preferee, "preferer"},
                                              {Note::Evitee, "eviter"},
                                              {Note::Bannie, "bannir"},
                                              {Note::Neutre, "neutre"}};

// Une ligne : le mot lu et normalisé, sa note ; sinon la faute.
QString LireLigne(QByteArrayView ligne, QByteArray &mot, Note &note)
{
    // The first tab separates the two fields. A second tab inside the line stays in the note's
    // name, which then matches nothing and makes the line a fault.
    const qsizetype tab = ligne.indexOf('\t');
    if (tab < 0)
        return QStringLiteral("il manque la tabulation entre le mot et sa note");
    const QString saisie = QString::fromUtf8(ligne.first(tab)).trimmed();
    const QString nom = QString::fromUtf8(ligne.sliced(tab + 1)).trimmed();
    // The refusal is sought on the text as typed, before Majusculer, which would turn an unknown
    // character into « ? » and hide what was wrong.
    if (const QString refus = RefusDuMot(saisie); !refus.isEmpty())
        return refus;
    mot = Majusculer(NettoyerSaisie(saisie));
    // Length is measured after normalising, because a ligature becomes two letters: « œuf » is
    // three characters typed but counts as the four letters OEUF.
    if (mot.size() > IndexLexique::LongueurMax)
        return QStringLiteral("le mot a plus de %1 lettres").arg(IndexLexique::LongueurMax);
    if (!NoteDuNom(nom, note))
        return QStringLiteral("« %1 » n'est pas une note (preferer, eviter, bannir ou neutre)").arg(nom);
    return {};
}

// La ligne telle que « noter » l'écrit (un mot en lettres ASCII, sa note) se lit sans passer par l'UTF-16 :
// c'est ce qui rend rapide la lecture d'un gros fichier. Faux quand il faut la lecture complète (accents,
// séparateurs, faute) : elle donne alors le même mot.
bool LireLigneSimple(QByteArrayView ligne, QByteArray &mot, Note &note)
{
    const qsizetype tab = ligne.indexOf('\t');
    if (tab < 0)
        return false;
    const QByteArrayView saisie = ligne.first(tab).trimmed();
    const QByteArrayView nom = ligne.sliced(tab + 1).trimmed();
    // An empty or overlong word is not judged here: returning false sends the line to LireLigne,
    // which words the fault.
    if (saisie.isEmpty() || saisie.size() > IndexLexique::LongueurMax)
        return false;
    bool trouvee = false;
    for (const auto &[n, texte] : Noms)
        if (nom == QByteArrayView(texte)) {
            note = n;
            trouvee = true;
        }
    if (!trouvee)
        return false;
    // One ASCII letter gives one capital, so the size is known beforehand: « Chat » fills exactly
    // four bytes, CHAT. If a later character forces a return of false, mot is left half filled and
    // note may already be set; LireLigne then overwrites them or reports a fault, and the caller
    // skips the line.
    mot.resize(saisie.size());
    char *p = mot.data();
    for (const char c : saisie) {
        if (c >= 'a' && c <= 'z')
            *p++ = char(c - 'a' + 'A');
        else if (c >= 'A' && c <= 'Z')
            *p++ = c;
        else
            return false;
    }
    return true;
}

// The locale is fixed to French so that numbers match the French messages whatever the system's
// settings.
QString NombreEnClair(qint64 n)
{
    return QLocale(QLocale::French).toString(n);
}

// Les notes partagées sont au groupe ; tout autre fichier de notes est à l'utilisateur seul.
bool Partagees(const QString &chemin)
{
    // The file name alone decides, not the folder. This answer selects how the file is opened,
    // which lock is taken and how it is replaced, so reading and writing must both go through it.
    return QFileInfo(chemin).fileName() == QString::fromUtf8(NomFichierNotesPartagees);
}

// « fautives » reçoit les lignes mal faites telles quelles, pour que la réécriture n'en perde aucune.
// « budget » : les mots notés que la lecture peut encore prendre ; « horsBudget » dit pourquoi il est
// moindre que NotesMax quand il l'est.
bool LireContenu(const QString &chemin, LectureNotes &lecture, std::vector<QByteArray> *fautives,
                 qint64 budget = NotesMax, const QString &horsBudget = {})
{
    // A name not yet in use counts as a successful, empty reading. Noter relies on this to create
    // the file with its first note.
    if (NomLibre(chemin))
        return true;
    QFile fichier;
    QString raison;
    if (!(Partagees(chemin) ? OuvrirEnLecture(fichier, chemin, raison)
                            : OuvrirPriveEnLecture(fichier, chemin, raison))) {
        lecture.erreur = QStringLiteral("« %1 » ne se lit pas : %2").arg(chemin, raison);
        return false;
    }
    // Every refusal goes through here so that no partial map gets out. Notes and kept faulty lines
    // are emptied, while the fault messages already gathered stay in lecture.fautes.
    const auto refuser = [&](const QString &pourquoi) {
        lecture.erreur = QStringLiteral("« %1 » %2 ; aucune de ses notes n'est prise.").arg(chemin, pourquoi);
        lecture.horsBornes = true;
        lecture.notes.clear();
        if (fautives)
            fautives->clear();
        return false;
    };
    const QString trop = QStringLiteral("est trop grand pour un fichier de notes (plus de %1 octets)")
                             .arg(NombreEnClair(TailleMaxNotes));
    // The size is checked before the first line is read; the loop checks again on the bytes read,
    // since this value may be outdated by then.
    if (fichier.size() > TailleMaxNotes)
        return refuser(trop);
    const QString nom = QFileInfo(chemin).fileName();
    LecteurLignes lecteur(fichier, 1 << 20, LigneMaxNotes);
    QByteArrayView ligne;
    qint64 mauvaises = 0;
    QByteArray mot;
    while (lecteur.suivante(ligne)) {
        // A byte order mark can stand only at the head of the file. Left in place, it would stick
        // to the first word and spoil it.
        if (lecteur.numero() == 1)
            ligne = SansMarqueDOrdre(ligne);
        Note note = Note::Neutre;
        // The fast reading comes first, and blank lines are looked for only once it fails, so
        // well-formed lines skip that test. A blank line is neither a fault nor kept in fautives,
        // so a rewrite drops it.
        if (!LireLigneSimple(ligne, mot, note)) {
            if (ligne.trimmed().isEmpty())
                continue;
            if (const QString faute = LireLigne(ligne, mot, note); !faute.isEmpty()) {
                // Exactly FautesMax faulty lines are still accepted; the next one has the whole
                // file refused.
                if (++mauvaises > FautesMax)
                    return refuser(QStringLiteral("a plus de %1 lignes mal faites (lecture arrêtée à la "
                                                  "ligne %2) : ce n'est pas un fichier de notes")
                                       .arg(NombreEnClair(FautesMax))
                                       .arg(lecteur.numero()));
                if (mauvaises <= FautesDites)
                    lecture.fautes
                        << QStringLiteral("%1, ligne %2 : %3").arg(nom).arg(lecteur.numero()).arg(faute);
                // The raw bytes are copied because ligne is a view that the reader hands out
                // afresh at each turn.
                if (fautives)
                    fautives->push_back(ligne.toByteArray());
                continue;
            }
        }
        // Le fichier que « noter » écrit est rangé : chaque mot se pose à la fin de la carte, sans recherche.
        lecture.notes.insert_or_assign(lecture.notes.end(), std::move(mot), note);
        // After the move, the content of mot is unspecified; when the word was already in the map,
        // it was not moved at all and the later note simply replaced the earlier one. A fresh
        // array gives the next line the same start in both cases.
        mot = QByteArray();
        // The map's size is tested after insertion, so a repeated word counts once and a map of
        // exactly budget words passes. With a budget of 0, the first word read brings the refusal.
        if (qint64(lecture.notes.size()) > budget)
            return refuser(horsBudget.isEmpty()
                               ? QStringLiteral("tient plus de %1 mots notés, la borne d'un fichier de notes")
                                     .arg(NombreEnClair(NotesMax))
                               : QStringLiteral("dépasse, %1, la borne de %2 mots notés")
                                     .arg(horsBudget, NombreEnClair(NotesMax)));
        // Un fichier qui grandit pendant qu'on le lit ne tient pas la lecture plus longtemps que sa borne.
        if (lecteur.octetsLus() > TailleMaxNotes)
            return refuser(trop);
    }
    // The loop ends in the same way at the end of the file and on a read error. Without this test,
    // a truncated reading would pass for a complete one, and Noter would write it back, losing the
    // rest.
    if (lecteur.erreur().existe()) {
        QString pourquoi = lecteur.erreur().texte();
        // The final full stop is removed because refuser continues the sentence with a semicolon.
        if (pourquoi.endsWith(QLatin1Char('.')))
            pourquoi.chop(1);
        return refuser(QStringLiteral(": %1").arg(pourquoi));
    }
    // With 25 faulty lines, the first 10 have their own message and this one announces the other
    // 15.
    if (mauvaises > FautesDites)
        lecture.fautes << QStringLiteral("%1 : %2 autres lignes mal faites, non détaillées")
                              .arg(nom, NombreEnClair(mauvaises - FautesDites));
    return true;
}
} // namespace

QString NomDeNote(Note note)
{
    for (const auto &[n, nom] : Noms)
        if (n == note)
            return QString::fromLatin1(nom);
    return {};
}

// The comparison is exact, capitals included, and note keeps its former value when the name is
// unknown.
bool NoteDuNom(const QString &nom, Note &note)
{
    for (const auto &[n, texte] : Noms)
        if (nom == QLatin1String(texte)) {
            note = n;
            return true;
        }
    return false;
}

// The success flag is dropped here: a caller tells a failed reading from an absent file by looking
// at erreur, which stays empty for the latter.
LectureNotes LireNotes(const QString &chemin)
{
    LectureNotes lecture;
    LireContenu(chemin, lecture, nullptr);
    return lecture;
}

void AjouterLigneDeNote(QByteArray &texte, const QByteArray &mot, Note note)
{
    texte += mot;
    texte += '\t';
    for (const auto &[n, nom] : Noms)
        if (n == note)
            texte += nom;
    texte += '\n';
}

// The map is walked in key order, so the text comes out sorted. LireContenu depends on that for
// its insertions at the end of the map to be quick.
QByteArray TexteDesNotes(const CarteNotes &notes)
{
    QByteArray texte;
    texte.reserve(qsizetype(notes.size()) * 16);
    for (const auto &[mot, note] : notes)
        AjouterLigneDeNote(texte, mot, note);
    return texte;
}

QString DossierNotesUtilisateur()
{
    // The path ends with a slash because callers append the file name directly.
    return DossierXdg("XDG_DATA_HOME", ".local/share") + QStringLiteral("/quadri/");
}

CarteNotes LireBannisParDefaut(QByteArrayView texte)
{
    CarteNotes bannis;
    for (const QByteArray &ligne : texte.toByteArray().split('\n')) {
        // Cleaning precedes the other tests, so « à-côté » is accepted and stored as ACOTE. Empty
        // lines, comments and words that RefusDuMot turns down are skipped without a message.
        const QString mot = NettoyerSaisie(QString::fromUtf8(ligne).trimmed());
        if (mot.isEmpty() || mot.startsWith(QLatin1Char('#')) || !RefusDuMot(mot).isEmpty())
            continue;
        bannis.emplace(Majusculer(mot), Note::Bannie);
    }
    return bannis;
}

const CarteNotes &NotesParDefaut()
{
    // The list is read at the first call and kept until the program ends, so the returned
    // reference stays valid. If the resource does not open, the map is empty for the whole run.
    static const CarteNotes bannis = [] {
        QFile fichier(QStringLiteral(":/quadri/bannis-par-defaut.txt"));
        return fichier.open(QIODevice::ReadOnly) ? LireBannisParDefaut(fichier.readAll()) : CarteNotes();
    }();
    return bannis;
}

QStringList BannisParmi(const QStringList &mots, const CarteNotes &notes)
{
    QStringList bannis;
    for (const QString &saisie : mots) {
        // The keys of the map are normalised words, so the typed word must go through the same two
        // steps or the search would miss it. A word asked for twice is listed once.
        const QByteArray mot = Majusculer(NettoyerSaisie(saisie));
        const auto n = notes.find(mot);
        if (n != notes.end() && n->second == Note::Bannie && !bannis.contains(QString::fromLatin1(mot)))
            bannis << QString::fromLatin1(mot);
    }
    return bannis;
}

QString RefusDesBannis(const QStringList &bannis)
{
    if (bannis.isEmpty())
        return {};
    QStringList noms;
    for (const QString &mot : bannis)
        noms << QStringLiteral("« %1 »").arg(mot);
    return bannis.size() > 1
               ? QStringLiteral("%1 sont bannis et ne se placent pas ; « lexique noter MOT neutre » lève un "
                                "bannissement")
                     .arg(noms.join(QStringLiteral(", ")))
               : QStringLiteral("%1 est banni et ne se place pas ; « lexique noter %2 neutre » lève le "
                                "bannissement")
                     .arg(noms.front(), bannis.front());
}

LectureNotes NotesEnVigueur(const QString &dossierCommun, bool avecParDefaut)
{
    LectureNotes lecture = LireNotes(DossierNotesUtilisateur() + QString::fromUtf8(NomFichierNotes));
    // Les deux fichiers ensemble tiennent dans la borne : la mémoire aussi.
    const qint64 siens = qint64(lecture.notes.size());
    LectureNotes partagees;
    // The shared file gets what the user's file leaves: with 300,000 notes of the user, it may
    // bring 700,000. If it goes beyond, its own notes are dropped and the user's remain.
    LireContenu(dossierCommun + QString::fromUtf8(NomFichierNotesPartagees), partagees, nullptr,
                NotesMax - siens,
                siens > 0 ? QStringLiteral("avec celles de l'utilisateur (%1)").arg(NombreEnClair(siens))
                          : QString());
    // La note de l'utilisateur, quand il y en a une, l'emporte ; la plus petite carte entre dans la plus
    // grande (un million de notes partagées ne se réinsèrent pas une à une).
    if (partagees.notes.size() > lecture.notes.size()) {
        // Here the user's note must overwrite the shared one, hence insert_or_assign. In the other
        // branch, merge leaves keys already present untouched, so the user's note wins there too.
        for (auto &[mot, note] : lecture.notes)
            partagees.notes.insert_or_assign(mot, note);
        lecture.notes.swap(partagees.notes);
    } else
        lecture.notes.merge(partagees.notes);
    lecture.fautes = partagees.fautes + lecture.fautes;
    // There is room for one error: the user's file comes first, and the shared file's error
    // appears only when the former has none.
    if (lecture.erreur.isEmpty())
        lecture.erreur = partagees.erreur;
    lecture.horsBornes = lecture.horsBornes || partagees.horsBornes;
    // Sous les deux fichiers : un mot qu'ils notent garde leur note ; hors de leurs bornes, ils n'en lèvent
    // aucun.
    if (avecParDefaut)
        for (const auto &[mot, note] : NotesParDefaut())
            lecture.notes.try_emplace(mot, note);
    return lecture;
}

// The word must arrive already normalised, since it serves as the key and is written as it stands.
// The folder must end with a slash, as the file name is joined to it directly.
QString Noter(const QString &dossier, const QString &nomFichier, const QByteArray &mot, Note note,
              int attenteMs)
{
    const QString chemin = dossier + nomFichier;
    const bool partagees = Partagees(chemin);
    // Le dossier commun est celui que l'administrateur a fait : un nom mal tapé n'en crée pas un autre.
    if (partagees && !QFileInfo(dossier).isDir())
        return QStringLiteral("le dossier commun « %1 » n'existe pas ; rien n'a été écrit").arg(dossier);
    if (!partagees && !QDir().mkpath(dossier))
        return QStringLiteral("le dossier « %1 » ne peut pas être créé").arg(dossier);
    // The lock comes before the reading, not just before the writing. Otherwise two programs could
    // start from the same content, and the second replacement would erase the first one's note.
    VerrouEcriture verrou(dossier,
                          partagees ? VerrouEcriture::Portee::Commune : VerrouEcriture::Portee::Privee);
    const VerrouEcriture::Etat etat = verrou.attendre(attenteMs);
    if (etat == VerrouEcriture::Etat::Impossible)
        return verrou.raison();
    if (etat != VerrouEcriture::Etat::Tenu)
        return QStringLiteral("les notes sont restées occupées par un autre programme ; rien n'a été écrit");
    LectureNotes lecture;
    std::vector<QByteArray> fautives;
    // A failed reading stops everything before the write: its map has been emptied, and going on
    // would replace the whole file with a single note.
    if (!LireContenu(chemin, lecture, &fautives))
        return lecture.erreur;
    // At the limit, a word already noted can still change its note, because the map does not grow.
    if (qint64(lecture.notes.size()) >= NotesMax && !lecture.notes.count(mot))
        return QStringLiteral(
                   "« %1 » tient déjà %2 mots notés, la borne d'un fichier de notes ; rien n'a été "
                   "écrit")
            .arg(chemin, NombreEnClair(NotesMax));
    // Neutre is stored like the other notes rather than erased. Its presence in the map is what
    // lifts a default ban in NotesEnVigueur and a default avoidance in RangerLesNotes.
    lecture.notes[mot] = note;
    QByteArray texte = TexteDesNotes(lecture.notes);
    // Faulty lines go after the sorted notes, so they lose their former position but not their
    // content.
    for (const QByteArray &ligne : fautives)
        texte += ligne + '\n';
    // A short write counts as a failure, so that incomplete text is not taken for a finished file.
    const auto ecrire = [&](QIODevice &f) { return f.write(texte) == texte.size(); };
    // Les notes partagées redeviennent au groupe à chaque écriture, comme le journal : laissées en 0600 par
    // un umask, elles ôteraient aux autres membres leurs notes et leurs écritures.
    return partagees ? RemplacerFichier(chemin, chemin + QStringLiteral(".tmp"), ecrire, {}, true)
                     : RemplacerFichierPrive(chemin, chemin + QStringLiteral(".tmp"), ecrire);
}

const LectureNotes &NotesSuivies::actuelles(const QString &dossierCommun)
{
    QByteArray empreinte;
    for (const QString &chemin : {dossierCommun + QString::fromUtf8(NomFichierNotesPartagees),
                                  DossierNotesUtilisateur() + QString::fromUtf8(NomFichierNotes)}) {
#ifdef Q_OS_UNIX
        // Remplacé par un renommage, le fichier change de nœud, même écrit dans la même milliseconde.
        struct stat etat {};
        // A file that cannot be examined adds nothing but the separator. Its creation or removal
        // therefore changes the fingerprint too.
        if (::stat(QFile::encodeName(chemin).constData(), &etat) == 0)
            empreinte += QByteArray::number(qint64(etat.st_ino)) + ' ' +
                         QByteArray::number(qint64(etat.st_size)) + ' ' +
                         QByteArray::number(qint64(etat.st_mtim.tv_sec)) + '.' +
                         QByteArray::number(qint64(etat.st_mtim.tv_nsec));
        // The separator is added even for an absent file, so that the same file details in first
        // or second place give different fingerprints.
        empreinte += ';';
#else
        const QFileInfo info(chemin);
        empreinte += QByteArray::number(info.size()) + ' ' +
                     QByteArray::number(info.lastModified().toMSecsSinceEpoch()) + ';';
#endif
    }
    // The fingerprint holds at least two semicolons while empreinte_ starts empty, so the first
    // call does read the files and brings the version to 1.
    if (dossierCommun != dossier_ || empreinte != empreinte_) {
        dossier_ = dossierCommun;
        // This fingerprint was taken before the reading below. If a file changes in between, the
        // next call finds a different one and reads again, whereas one taken afterwards could hide
        // the change.
        empreinte_ = empreinte;
        notes_ = NotesEnVigueur(dossierCommun);
        ++version_;
    }
    return notes_;
}

QStringList SelonLesNotes(const QStringList &mots, const CarteNotes &notes, bool avecBannis)
{
    if (notes.empty())
        return mots;
    QStringList sortes[4]; // préférés, neutres, évités, bannis
    for (const QString &mot : mots) {
        // The word is looked up as given, without normalising: words must already be in the
        // lexicon's form, or they pass for neutral.
        const auto n = notes.find(mot.toLatin1());
        const Note note = n == notes.end() ? Note::Neutre : n->second;
        sortes[note == Note::Preferee ? 0 : note == Note::Evitee ? 2 : note == Note::Bannie ? 3 : 1] << mot;
    }
    return sortes[0] + sortes[1] + sortes[2] + (avecBannis ? sortes[3] : QStringList());
}

qint64 BannisDuMasque(const CarteNotes &notes, const QString &masque,
                      const std::function<bool(const QByteArray &)> &dansLeLexique)
{
    qint64 bannis = 0;
    for (const auto &[mot, note] : notes) {
        // Equal lengths are required before the letters are compared, which keeps masque.at(i)
        // within range. For the mask « C AT », CHAT fits and CHOU fails at its third letter.
        if (note != Note::Bannie || mot.size() != masque.size())
            continue;
        bool convient = true;
        for (qsizetype i = 0; convient && i < mot.size(); ++i)
            convient = masque.at(i) == QLatin1Char(' ') || masque.at(i) == QLatin1Char(mot.at(i));
        // The lexicon is questioned only for a banned word that fits, thanks to the short circuit;
        // the result adds 0 or 1.
        bannis += convient && dansLeLexique(mot);
    }
    return bannis;
}

int RangDuMot(const IndexLexique &index, QByteArrayView mot)
{
    const IndexLexique::Bloc *b = index.bloc(int(mot.size()));
    if (!b || b->nombre == 0)
        return -1;
    // The search narrows to the first word not below the one sought. Among five words, the one at
    // rank 3 is reached through the middles 2, 4 and 3. The comparison must follow the block's
    // sort order, or words present would be missed.
    int bas = 0, haut = b->nombre;
    while (bas < haut) {
        const int milieu = (bas + haut) / 2;
        if (b->mot(milieu).compare(mot) < 0)
            bas = milieu + 1;
        else
            haut = milieu;
    }
    // When the word sorts after the whole block, bas equals nombre, so the bound is tested before
    // the word there is read.
    return bas < b->nombre && b->mot(bas) == mot ? bas : -1;
}

Note NotesIndex::note(int longueur, int rang) const
{
    const Longueur *l = de(longueur);
    // The three sets of a length are allocated together, so an empty preferes means that none
    // exists and the word is neutral.
    if (!l || l->preferes.empty())
        return Note::Neutre;
    // Rank 70 is bit 6 of the integer at index 1. The rank must come from the block of this same
    // length, as it is not checked against the size of the sets.
    const std::uint64_t bit = std::uint64_t(1) << (rang % 64);
    const std::size_t i = std::size_t(rang / 64);
    if (l->bannis[i] & bit)
        return Note::Bannie;
    if (l->evites[i] & bit)
        return Note::Evitee;
    if (l->preferes[i] & bit)
        return Note::Preferee;
    return Note::Neutre;
}

NotesIndex RangerLesNotes(const IndexLexique &index, const CarteNotes &notes,
                          const EnsemblesParLongueur &evitesParDefaut)
{
    NotesIndex rangees;
    // One slot beyond LongueurMax lets the length itself serve as the index.
    rangees.longueurs.resize(IndexLexique::LongueurMax + 1);
    const auto preparer = [&](int longueur) -> NotesIndex::Longueur * {
        const IndexLexique::Bloc *b = index.bloc(longueur);
        if (!b || b->mots64 == 0)
            return nullptr;
        NotesIndex::Longueur &l = rangees.longueurs[std::size_t(longueur)];
        // The sets are created at the first need, so a length without notes costs no memory. Later
        // calls find them filled and must not reset them.
        if (l.preferes.empty()) {
            l.preferes.assign(std::size_t(b->mots64), 0);
            l.bannis = l.preferes;
            l.evites = l.preferes;
        }
        return &l;
    };
    for (std::size_t longueur = 0; longueur < evitesParDefaut.size(); ++longueur) {
        const auto &ensemble = evitesParDefaut[longueur];
        // A set with no bit raised is skipped, which leaves its length unallocated and vide
        // unchanged.
        if (std::none_of(ensemble.begin(), ensemble.end(), [](std::uint64_t x) { return x != 0; }))
            continue;
        // The default set replaces evites whole, so it must have the same number of integers;
        // otherwise note() could read past its end.
        if (NotesIndex::Longueur *l = preparer(int(longueur)); l && ensemble.size() == l->evites.size()) {
            l->evites = ensemble;
            l->aEvites = true;
            rangees.vide = false;
        }
    }
    for (const auto &[mot, note] : notes) {
        // A noted word that is absent from the lexicon has rank -1 and is passed over, having no
        // bit to raise.
        const int rang = RangDuMot(index, mot);
        NotesIndex::Longueur *l = rang >= 0 ? preparer(int(mot.size())) : nullptr;
        if (!l)
            continue;
        const std::uint64_t bit = std::uint64_t(1) << (rang % 64);
        const std::size_t i = std::size_t(rang / 64);
        // The default avoidance is cleared whatever the note, then set again if the note is
        // Evitee. As the map holds each word once, a word ends with a bit in at most one of the
        // three sets.
        l->evites[i] &= ~bit;
        if (note == Note::Preferee)
            l->preferes[i] |= bit;
        else if (note == Note::Evitee)
            l->evites[i] |= bit;
        else if (note == Note::Bannie)
            l->bannis[i] |= bit;
        l->aPreferes = l->aPreferes || note == Note::Preferee;
        l->aEvites = l->aEvites || note == Note::Evitee;
        // A neutral note does not make the index non-empty by itself: it can only clear a default
        // avoidance, and the loop above has already set vide to false in that case.
        rangees.vide = rangees.vide && note == Note::Neutre;
    }
    return rangees;
}
