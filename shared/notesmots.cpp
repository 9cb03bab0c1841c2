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
#include <algorithm>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {
// Un fichier de notes tient des milliers de lignes, pas des millions : au-delà, ce n'en est pas un.
constexpr qint64 TailleMaxNotes = 64 << 20;

const std::pair<Note, const char *> Noms[] = {{Note::Preferee, "preferer"},
                                              {Note::Evitee, "eviter"},
                                              {Note::Bannie, "bannir"},
                                              {Note::Neutre, "neutre"}};

// Une ligne : le mot lu et normalisé, sa note ; sinon la faute.
QString LireLigne(QByteArrayView ligne, QByteArray &mot, Note &note)
{
    const qsizetype tab = ligne.indexOf('\t');
    if (tab < 0)
        return QStringLiteral("il manque la tabulation entre le mot et sa note");
    const QString saisie = QString::fromUtf8(ligne.first(tab)).trimmed();
    const QString nom = QString::fromUtf8(ligne.sliced(tab + 1)).trimmed();
    if (const QString refus = RefusDuMot(saisie); !refus.isEmpty())
        return refus;
    mot = Majusculer(NettoyerSaisie(saisie));
    if (mot.size() > IndexLexique::LongueurMax)
        return QStringLiteral("le mot a plus de %1 lettres").arg(IndexLexique::LongueurMax);
    if (!NoteDuNom(nom, note))
        return QStringLiteral("« %1 » n'est pas une note (preferer, eviter, bannir ou neutre)").arg(nom);
    return {};
}

// Les notes partagées sont au groupe ; tout autre fichier de notes est à l'utilisateur seul.
bool Partagees(const QString &chemin)
{
    return QFileInfo(chemin).fileName() == QString::fromUtf8(NomFichierNotesPartagees);
}

// « fautives » reçoit les lignes mal faites telles quelles, pour que la réécriture n'en perde aucune.
bool LireContenu(const QString &chemin, LectureNotes &lecture, std::vector<QByteArray> *fautives)
{
    if (NomLibre(chemin))
        return true;
    QFile fichier;
    QString raison;
    if (!(Partagees(chemin) ? OuvrirEnLecture(fichier, chemin, raison)
                            : OuvrirPriveEnLecture(fichier, chemin, raison))) {
        lecture.erreur = QStringLiteral("« %1 » ne se lit pas : %2").arg(chemin, raison);
        return false;
    }
    if (fichier.size() > TailleMaxNotes) {
        lecture.erreur = QStringLiteral("« %1 » est trop grand pour un fichier de notes").arg(chemin);
        return false;
    }
    const QString nom = QFileInfo(chemin).fileName();
    LecteurLignes lecteur(fichier, 1 << 16);
    QByteArrayView ligne;
    while (lecteur.suivante(ligne)) {
        if (lecteur.numero() == 1)
            ligne = SansMarqueDOrdre(ligne);
        if (ligne.trimmed().isEmpty())
            continue;
        QByteArray mot;
        Note note = Note::Neutre;
        if (const QString faute = LireLigne(ligne, mot, note); !faute.isEmpty()) {
            lecture.fautes << QStringLiteral("%1, ligne %2 : %3").arg(nom).arg(lecteur.numero()).arg(faute);
            if (fautives)
                fautives->push_back(ligne.toByteArray());
            continue;
        }
        lecture.notes[mot] = note;
    }
    if (lecteur.erreur().existe()) {
        lecture.erreur = QStringLiteral("« %1 » : %2").arg(chemin, lecteur.erreur().texte());
        return false;
    }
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

bool NoteDuNom(const QString &nom, Note &note)
{
    for (const auto &[n, texte] : Noms)
        if (nom == QLatin1String(texte)) {
            note = n;
            return true;
        }
    return false;
}

LectureNotes LireNotes(const QString &chemin)
{
    LectureNotes lecture;
    LireContenu(chemin, lecture, nullptr);
    return lecture;
}

QByteArray TexteDesNotes(const CarteNotes &notes)
{
    QByteArray texte;
    for (const auto &[mot, note] : notes)
        texte += mot + '\t' + NomDeNote(note).toLatin1() + '\n';
    return texte;
}

QString DossierNotesUtilisateur()
{
    return DossierXdg("XDG_DATA_HOME", ".local/share") + QStringLiteral("/quadri/");
}

LectureNotes NotesEnVigueur(const QString &dossierCommun)
{
    LectureNotes partagees = LireNotes(dossierCommun + QString::fromUtf8(NomFichierNotesPartagees));
    LectureNotes lecture = LireNotes(DossierNotesUtilisateur() + QString::fromUtf8(NomFichierNotes));
    for (const auto &[mot, note] : partagees.notes)
        lecture.notes.emplace(mot, note); // la note de l'utilisateur, quand il y en a une, reste
    lecture.fautes = partagees.fautes + lecture.fautes;
    if (lecture.erreur.isEmpty())
        lecture.erreur = partagees.erreur;
    return lecture;
}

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
    VerrouEcriture verrou(dossier,
                          partagees ? VerrouEcriture::Portee::Commune : VerrouEcriture::Portee::Privee);
    const VerrouEcriture::Etat etat = verrou.attendre(attenteMs);
    if (etat == VerrouEcriture::Etat::Impossible)
        return verrou.raison();
    if (etat != VerrouEcriture::Etat::Tenu)
        return QStringLiteral("les notes sont restées occupées par un autre programme ; rien n'a été écrit");
    LectureNotes lecture;
    std::vector<QByteArray> fautives;
    if (!LireContenu(chemin, lecture, &fautives))
        return lecture.erreur;
    lecture.notes[mot] = note;
    QByteArray texte = TexteDesNotes(lecture.notes);
    for (const QByteArray &ligne : fautives)
        texte += ligne + '\n';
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
        if (::stat(QFile::encodeName(chemin).constData(), &etat) == 0)
            empreinte += QByteArray::number(qint64(etat.st_ino)) + ' ' +
                         QByteArray::number(qint64(etat.st_size)) + ' ' +
                         QByteArray::number(qint64(etat.st_mtim.tv_sec)) + '.' +
                         QByteArray::number(qint64(etat.st_mtim.tv_nsec));
        empreinte += ';';
#else
        const QFileInfo info(chemin);
        empreinte += QByteArray::number(info.size()) + ' ' +
                     QByteArray::number(info.lastModified().toMSecsSinceEpoch()) + ';';
#endif
    }
    if (dossierCommun != dossier_ || empreinte != empreinte_) {
        dossier_ = dossierCommun;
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
        if (note != Note::Bannie || mot.size() != masque.size())
            continue;
        bool convient = true;
        for (qsizetype i = 0; convient && i < mot.size(); ++i)
            convient = masque.at(i) == QLatin1Char(' ') || masque.at(i) == QLatin1Char(mot.at(i));
        bannis += convient && dansLeLexique(mot);
    }
    return bannis;
}

int RangDuMot(const IndexLexique &index, QByteArrayView mot)
{
    const IndexLexique::Bloc *b = index.bloc(int(mot.size()));
    if (!b || b->nombre == 0)
        return -1;
    int bas = 0, haut = b->nombre;
    while (bas < haut) {
        const int milieu = (bas + haut) / 2;
        if (b->mot(milieu).compare(mot) < 0)
            bas = milieu + 1;
        else
            haut = milieu;
    }
    return bas < b->nombre && b->mot(bas) == mot ? bas : -1;
}

Note NotesIndex::note(int longueur, int rang) const
{
    const Longueur *l = de(longueur);
    if (!l || l->preferes.empty())
        return Note::Neutre;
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
    rangees.longueurs.resize(IndexLexique::LongueurMax + 1);
    const auto preparer = [&](int longueur) -> NotesIndex::Longueur * {
        const IndexLexique::Bloc *b = index.bloc(longueur);
        if (!b || b->mots64 == 0)
            return nullptr;
        NotesIndex::Longueur &l = rangees.longueurs[std::size_t(longueur)];
        if (l.preferes.empty()) {
            l.preferes.assign(std::size_t(b->mots64), 0);
            l.bannis = l.preferes;
            l.evites = l.preferes;
        }
        return &l;
    };
    for (std::size_t longueur = 0; longueur < evitesParDefaut.size(); ++longueur) {
        const auto &ensemble = evitesParDefaut[longueur];
        if (std::none_of(ensemble.begin(), ensemble.end(), [](std::uint64_t x) { return x != 0; }))
            continue;
        if (NotesIndex::Longueur *l = preparer(int(longueur)); l && ensemble.size() == l->evites.size()) {
            l->evites = ensemble;
            l->aEvites = true;
            rangees.vide = false;
        }
    }
    for (const auto &[mot, note] : notes) {
        const int rang = RangDuMot(index, mot);
        NotesIndex::Longueur *l = rang >= 0 ? preparer(int(mot.size())) : nullptr;
        if (!l)
            continue;
        const std::uint64_t bit = std::uint64_t(1) << (rang % 64);
        const std::size_t i = std::size_t(rang / 64);
        l->evites[i] &= ~bit;
        if (note == Note::Preferee)
            l->preferes[i] |= bit;
        else if (note == Note::Evitee)
            l->evites[i] |= bit;
        else if (note == Note::Bannie)
            l->bannis[i] |= bit;
        l->aPreferes = l->aPreferes || note == Note::Preferee;
        l->aEvites = l->aEvites || note == Note::Evitee;
        rangees.vide = rangees.vide && note == Note::Neutre;
    }
    return rangees;
}
