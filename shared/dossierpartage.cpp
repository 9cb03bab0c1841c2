#include "dossierpartage.h"

#include "erreurs.h"
#include "fichierprive.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStringList>
#include <QThread>
#include <cerrno>
#include <cstring>

#ifdef Q_OS_UNIX
#include <algorithm>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>
#else
#include <QLockFile>
#include <windows.h>
#endif

QString NomDuCompte(unsigned int uid)
{
#ifdef Q_OS_UNIX
    if (const struct passwd *compte = ::getpwuid(uid_t(uid)))
        return QString::fromLocal8Bit(compte->pw_name);
#endif
    return QString::number(uid);
}

namespace {
constexpr int DroitsDuGroupe = 0664;

QString Nom(const QString &chemin)
{
    return QDir::toNativeSeparators(chemin);
}

#ifdef Q_OS_UNIX
QByteArray Octets(const QString &chemin)
{
    return QFile::encodeName(chemin);
}

// Ce qu'un nom désigne quand ce n'est pas un fichier ordinaire.
QString Nature(mode_t mode)
{
    if (S_ISDIR(mode))
        return QStringLiteral("un dossier");
    if (S_ISFIFO(mode))
        return QStringLiteral("un tube nommé");
    if (S_ISLNK(mode))
        return QStringLiteral("un lien symbolique");
    if (S_ISSOCK(mode))
        return QStringLiteral("une prise réseau locale");
    return QStringLiteral("un périphérique");
}

QString PasOrdinaire(const QString &chemin, mode_t mode)
{
    return QStringLiteral("« %1 » n'est pas un fichier ordinaire mais %2 : il n'est ni lu ni écrit.")
        .arg(Nom(chemin), Nature(mode));
}

// Ouvre sans suivre de lien ni bloquer, puis vérifie que c'est un fichier ordinaire. -1 et la raison sinon.
int OuvrirOrdinaire(const QString &chemin, int drapeaux, QString &raison, int *numero = nullptr)
{
    const int d = ::open(Octets(chemin).constData(), drapeaux | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (d < 0) {
        const int e = errno;
        if (numero)
            *numero = e;
        // Un nom qui n'est pas un fichier ordinaire (une prise réseau locale plantée donne ENXIO) se dit par
        // sa nature, non par l'erreur que son ouverture a donnée.
        struct stat plante {};
        raison =
            e == ELOOP    ? PasOrdinaire(chemin, S_IFLNK)
            : e == EISDIR ? PasOrdinaire(chemin, S_IFDIR)
            : e != ENOENT && ::lstat(Octets(chemin).constData(), &plante) == 0 && !S_ISREG(plante.st_mode)
                ? PasOrdinaire(chemin, plante.st_mode)
                : QStringLiteral("« %1 » : %2").arg(Nom(chemin), RaisonSysteme(e));
        return -1;
    }
    struct stat etat {};
    if (::fstat(d, &etat) != 0 || !S_ISREG(etat.st_mode)) {
        raison = PasOrdinaire(chemin, etat.st_mode);
        ::close(d);
        return -1;
    }
    // Un autre nom du même fichier, posé par un membre du groupe, mènerait ailleurs que dans le dossier
    // commun (un fichier privé) : refusé comme un lien.
    if (etat.st_nlink > 1) {
        raison = QStringLiteral("« %1 » a d'autres noms que le sien (liens durs) : il n'est ni lu ni écrit.")
                     .arg(Nom(chemin));
        ::close(d);
        return -1;
    }
    // Un fichier ordinaire ne bloque jamais : les lectures et écritures reprennent leur cours normal.
    ::fcntl(d, F_SETFL, ::fcntl(d, F_GETFL) & ~O_NONBLOCK);
    return d;
}

// Le groupe du dossier qui contient « chemin », -1 s'il ne se lit pas.
gid_t GroupeDuDossier(const QString &chemin)
{
    struct stat dossier {};
    if (::stat(Octets(QFileInfo(chemin).absolutePath()).constData(), &dossier) != 0)
        return gid_t(-1);
    return dossier.st_gid;
}

// Donne au fichier ouvert le groupe du dossier : un dossier sans setgid range sinon chaque fichier dans le
// groupe principal de son créateur, et les autres membres ne peuvent plus l'écrire. Un membre peut donner
// un fichier à un groupe dont il est ; hors de ce groupe, le refus laisse le fichier dans le sien.
void DonnerAuGroupeDuDossier(int d, const QString &chemin)
{
    const gid_t groupe = GroupeDuDossier(chemin);
    struct stat etat {};
    if (groupe != gid_t(-1) && ::fstat(d, &etat) == 0 && etat.st_gid != groupe) {
        [[maybe_unused]] const int r = ::fchown(d, uid_t(-1), groupe);
    }
}

// Crée le fichier « chemin » déjà complet : il ne reçoit son nom qu'une fois en 0664 (un fichier sans nom,
// ou sous un nom privé, puis un lien qui ne remplace rien). Un programme tué à n'importe quelle instruction
// ne laisse donc jamais sous ce nom un fichier que le groupe ne pourrait pas ouvrir. -1 et errno sinon
// (EEXIST : le nom est déjà pris).
int CreerSousSonNom(const QString &chemin)
{
    const QFileInfo info(chemin);
    const QByteArray nom = Octets(chemin);
#ifdef O_TMPFILE
    int d = ::open(Octets(info.absolutePath()).constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (d >= 0) {
        const QByteArray ouvert = "/proc/self/fd/" + QByteArray::number(d);
        DonnerAuGroupeDuDossier(d, chemin);
        if (::fchmod(d, DroitsDuGroupe) == 0 &&
            ::linkat(AT_FDCWD, ouvert.constData(), AT_FDCWD, nom.constData(), AT_SYMLINK_FOLLOW) == 0)
            return d;
        const int e = errno;
        ::close(d);
        errno = e;
        // Sans /proc, le nom privé ci-dessous fait la même chose.
        if (e != ENOENT)
            return -1;
    } else if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
        return -1;
    }
#endif
    // Le système de fichiers ne connaît pas les fichiers sans nom : un nom privé, au hasard, le temps du
    // lien.
    const QByteArray prive =
        Octets(info.absolutePath() + QStringLiteral("/.") + info.fileName() +
               QStringLiteral(".%1.%2").arg(::getpid()).arg(QRandomGenerator::system()->generate()));
    const int p = ::open(prive.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (p < 0)
        return -1;
    DonnerAuGroupeDuDossier(p, chemin);
    const int lie = ::fchmod(p, DroitsDuGroupe) == 0 ? ::link(prive.constData(), nom.constData()) : -1;
    const int e = errno;
    ::unlink(prive.constData());
    if (lie != 0) {
        ::close(p);
        errno = e;
        return -1;
    }
    return p;
}

// Le propriétaire d'un fichier du dossier commun que le groupe ne peut plus écrire (laissé ainsi par une
// version d'avant, par un umask, ou dans son propre groupe par un dossier sans setgid) le rend au groupe du
// dossier dès qu'il l'ouvre.
void RendreAuGroupe(int d, const QString &chemin)
{
    struct stat etat {};
    if (::fstat(d, &etat) != 0 || etat.st_uid != ::geteuid())
        return;
    DonnerAuGroupeDuDossier(d, chemin);
    if ((etat.st_mode & 0060) != 0060)
        ::fchmod(d, (etat.st_mode & 0777) | 0060);
}

QString NomDuGroupe(gid_t gid)
{
    const struct group *groupe = ::getgrgid(gid);
    return groupe ? QString::fromLocal8Bit(groupe->gr_name) : QString::number(gid);
}

// Ce programme est-il du groupe « gid » (principal ou supplémentaire) ?
bool MembreDuGroupe(gid_t gid)
{
    if (::getegid() == gid)
        return true;
    const int nombre = ::getgroups(0, nullptr);
    std::vector<gid_t> groupes(std::size_t(std::max(nombre, 0)));
    const int lus = nombre > 0 ? ::getgroups(nombre, groupes.data()) : 0;
    return std::find(groupes.begin(), groupes.begin() + std::max(lus, 0), gid) !=
           groupes.begin() + std::max(lus, 0);
}

QString Droits(mode_t mode)
{
    return QString::number(mode & 0777, 8).rightJustified(4, QLatin1Char('0'));
}

// Pourquoi un membre du groupe ne peut pas ouvrir un fichier que le groupe devrait pouvoir écrire (ou lire,
// « lecture ») : son propriétaire, son groupe, ses droits, et ce qui le rendra au groupe.
QString InterditAuGroupe(const QString &chemin, int numero, bool lecture = false)
{
    struct stat etat {};
    if (numero != EACCES || ::lstat(Octets(chemin).constData(), &etat) != 0)
        return QStringLiteral("« %1 » : %2").arg(Nom(chemin), RaisonSysteme(numero));
    if (!S_ISREG(etat.st_mode))
        return PasOrdinaire(chemin, etat.st_mode);
    const QString proprietaire = NomDuCompte(etat.st_uid), groupe = NomDuGroupe(etat.st_gid);
    const gid_t gidDossier = GroupeDuDossier(chemin);
    const QString groupeDossier = gidDossier == gid_t(-1) ? groupe : NomDuGroupe(gidDossier);
    const QString fiche = QStringLiteral("« %1 » appartient à %2, groupe %3, droits %4")
                              .arg(Nom(chemin), proprietaire, groupe, Droits(etat.st_mode));
    // Le verrou et le journal, que chacun modifie en place, redeviennent au groupe quand leur propriétaire
    // les ouvre ; un fichier qu'on ne fait que lire, par les commandes seules.
    const QString commandes = QStringLiteral("« chgrp %1 '%2' && chmod g+%3 '%2' » de %4 ou de root")
                                  .arg(groupeDossier, Nom(chemin),
                                       lecture ? QStringLiteral("r") : QStringLiteral("rw"), proprietaire);
    const QString remede =
        lecture
            ? QStringLiteral("il redevient lisible par %1.").arg(commandes)
            : QStringLiteral("il redevient au groupe à la prochaine fusion ou au prochain retour de %1, ou "
                             "par %2.")
                  .arg(proprietaire, commandes);
    if (gidDossier != gid_t(-1) && etat.st_gid != gidDossier)
        return QStringLiteral("%1 : il n'est pas au groupe %2 du dossier, qui ne peut donc pas l'écrire ; %3")
            .arg(fiche, groupeDossier, remede);
    if ((etat.st_mode & (lecture ? 0040 : 0060)) != (lecture ? 0040 : 0060))
        return QStringLiteral("%1 : le groupe %2 ne peut pas %3 ; %4")
            .arg(fiche, groupe, lecture ? QStringLiteral("le lire") : QStringLiteral("l'écrire"), remede);
    if (!MembreDuGroupe(etat.st_gid))
        return QStringLiteral("%1 : vous (%2) n'êtes pas du groupe %3 ; l'administrateur vous y met par "
                              "« adduser %2 %3 », valable à la prochaine connexion.")
            .arg(fiche, NomDuCompte(::geteuid()), groupe);
    return QStringLiteral("%1 : %2").arg(fiche, RaisonSysteme(numero));
}

// Dans un dossier collant (+t), seul le propriétaire d'un nom, celui du dossier ou root peut l'ôter ou le
// remplacer : quand c'est ce qui refuse, on le dit, avec le remède. Vide sinon.
QString CauseCollante(const QString &chemin)
{
    const QString dossier = QFileInfo(chemin).absolutePath();
    struct stat d {
    }, f{};
    if (::geteuid() == 0 || ::stat(Octets(dossier).constData(), &d) != 0 || !(d.st_mode & S_ISVTX) ||
        d.st_uid == ::geteuid() || ::lstat(Octets(chemin).constData(), &f) != 0 || f.st_uid == ::geteuid())
        return {};
    // Qui le peut : le propriétaire du fichier, celui du dossier et root, chacun nommé une fois.
    const QString fichier = QFileInfo(chemin).fileName();
    QStringList qui;
    if (f.st_uid == d.st_uid)
        qui << QStringLiteral("%1 (propriétaire de « %2 » et du dossier)")
                   .arg(NomDuCompte(f.st_uid), fichier);
    else
        qui << QStringLiteral("%1 (propriétaire de « %2 »)").arg(NomDuCompte(f.st_uid), fichier)
            << QStringLiteral("%1 (propriétaire du dossier)").arg(NomDuCompte(d.st_uid));
    if (f.st_uid != 0 && d.st_uid != 0)
        qui << QStringLiteral("root");
    const QString liste = qui.size() == 1 ? qui.first()
                                          : qui.mid(0, qui.size() - 1).join(QStringLiteral(", ")) +
                                                QStringLiteral(" et ") + qui.last();
    return QStringLiteral("le dossier « %1 » est collant (+t) : %2 %3 ôter ou remplacer ce fichier ; "
                          "l'administrateur ôte ce bit par « chmod -t '%1' »")
        .arg(Nom(dossier), (qui.size() == 1 ? QStringLiteral("seul ") : QStringLiteral("seuls ")) + liste,
             qui.size() == 1 ? QStringLiteral("peut") : QStringLiteral("peuvent"));
}

bool Confier(QFile &fichier, int d, QIODevice::OpenMode mode, const QString &chemin, QString &raison)
{
    if (fichier.open(d, mode, QFileDevice::AutoCloseHandle))
        return true;
    raison = QStringLiteral("« %1 » : %2").arg(Nom(chemin), fichier.errorString());
    ::close(d);
    return false;
}
#endif
} // namespace

QString CheminVerrou(const QString &dossierCommun)
{
    return dossierCommun + QStringLiteral("MotsCroisés.verrou");
}

#ifdef Q_OS_UNIX

bool OuvrirEnLecture(QFile &fichier, const QString &chemin, QString &raison)
{
    int numero = 0;
    const int d = OuvrirOrdinaire(chemin, O_RDONLY, raison, &numero);
    if (d < 0 && numero == EACCES)
        raison = InterditAuGroupe(chemin, numero, true);
    return d >= 0 && Confier(fichier, d, QIODevice::ReadOnly | QIODevice::Unbuffered, chemin, raison);
}

bool CreerANeuf(QFile &fichier, const QString &chemin, QString &raison)
{
    const QByteArray nom = Octets(chemin);
    // Quelques tours : un autre membre du groupe peut reposer un nom entre l'effacement et la création.
    for (int tour = 0; tour < 5; ++tour) {
        if (::unlink(nom.constData()) != 0 && errno != ENOENT) {
            const int e = errno;
            // Un dossier vide planté sous ce nom s'ôte aussi ; un dossier plein, non.
            if ((e != EISDIR && e != EPERM) || ::rmdir(nom.constData()) != 0) {
                const QString collant = e == EPERM || e == EACCES ? CauseCollante(chemin) : QString();
                raison = QStringLiteral("« %1 » ne peut pas être ôté : %2")
                             .arg(Nom(chemin), collant.isEmpty() ? RaisonSysteme(e) : collant);
                return false;
            }
        }
        const int d = CreerSousSonNom(chemin);
        if (d >= 0)
            return Confier(fichier, d, QIODevice::WriteOnly | QIODevice::Unbuffered, chemin, raison);
        if (errno != EEXIST) {
            raison =
                QStringLiteral("« %1 » ne peut pas être créé : %2").arg(Nom(chemin), RaisonSysteme(errno));
            return false;
        }
    }
    raison = QStringLiteral("« %1 » est sans cesse recréé par un autre programme.").arg(Nom(chemin));
    return false;
}

bool OuvrirEnAjout(QFile &fichier, const QString &chemin, QString &raison)
{
    for (int tour = 0; tour < 5; ++tour) {
        int numero = 0;
        int d = OuvrirOrdinaire(chemin, O_RDWR | O_APPEND, raison, &numero);
        if (d >= 0)
            RendreAuGroupe(d, chemin);
        else if (numero == EACCES)
            raison = InterditAuGroupe(chemin, numero);
        if (d < 0 && numero == ENOENT) {
            d = CreerSousSonNom(chemin);
            if (d < 0 && errno == EEXIST)
                continue; // créé à l'instant par un autre : on l'ouvre tel qu'il est
            if (d < 0) {
                raison = QStringLiteral("« %1 » ne peut pas être créé : %2")
                             .arg(Nom(chemin), RaisonSysteme(errno));
                return false;
            }
            ::fcntl(d, F_SETFL, ::fcntl(d, F_GETFL) | O_APPEND);
        }
        return d >= 0 && Confier(fichier, d, QIODevice::ReadWrite | QIODevice::Append | QIODevice::Unbuffered,
                                 chemin, raison);
    }
    raison = QStringLiteral("« %1 » est sans cesse recréé par un autre programme.").arg(Nom(chemin));
    return false;
}

void ReprendreLesDroits(QFile &nouveau, const QString &ancien, bool groupeEcrit)
{
    struct stat etat {};
    if (::lstat(Octets(ancien).constData(), &etat) != 0 || !S_ISREG(etat.st_mode) || nouveau.handle() < 0)
        return;
    // Le groupe d'abord, puis les droits ; hors de ce groupe, le refus laisse celui du dossier. Un fichier
    // que le groupe écrit reste à celui du dossier, qu'il ait été ou non dans un autre.
    if (!groupeEcrit) {
        [[maybe_unused]] const int groupe = ::fchown(nouveau.handle(), uid_t(-1), etat.st_gid);
    }
    ::fchmod(nouveau.handle(), (etat.st_mode & 0777) | 0600 | (groupeEcrit ? DroitsDuGroupe : 0));
}

bool NomLibre(const QString &chemin)
{
    struct stat etat {};
    return ::lstat(Octets(chemin).constData(), &etat) != 0 && errno == ENOENT;
}

bool EcritureRefusee(const QString &chemin)
{
    struct stat etat {};
    const QByteArray nom = Octets(chemin);
    return ::lstat(nom.constData(), &etat) == 0 && S_ISREG(etat.st_mode) &&
           ::access(nom.constData(), W_OK) != 0 && errno == EACCES && ::access(nom.constData(), R_OK) == 0;
}

bool Renommer(const QString &de, const QString &vers, QString &raison)
{
    // rename remplace le nom d'arrivée d'un coup, sans le suivre : la cible ne manque à aucun instant.
    if (::rename(Octets(de).constData(), Octets(vers).constData()) == 0)
        return true;
    const int e = errno;
    const QString collant = e == EPERM || e == EACCES ? CauseCollante(vers) : QString();
    raison = QStringLiteral("renommage impossible : %1").arg(collant.isEmpty() ? RaisonSysteme(e) : collant);
    return false;
}

bool MettreSurLeDisque(QFile &fichier)
{
    return fichier.flush() && ::fsync(fichier.handle()) == 0;
}

void MettreLeDossierSurLeDisque(const QString &dossier)
{
    const int d = ::open(Octets(dossier).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (d >= 0) {
        ::fsync(d);
        ::close(d);
    }
}

VerrouEcriture::VerrouEcriture(const QString &dossierCommun, Portee portee)
    : dossier_(dossierCommun)
    , portee_(portee)
{
}

VerrouEcriture::~VerrouEcriture()
{
    relacher();
}

void VerrouEcriture::relacher()
{
    // Fermer le fichier relâche le verrou.
    if (descripteur_ >= 0)
        ::close(descripteur_);
    descripteur_ = -1;
    tenu_ = false;
}

VerrouEcriture::Etat VerrouEcriture::essayer()
{
    if (tenu_)
        return Etat::Tenu;
    raison_.clear();
    const QString chemin = CheminVerrou(dossier_);
    const QByteArray nom = Octets(chemin);
    // Le fichier du verrou n'est jamais ôté : tous les écrivains verrouillent le même. Il n'a son nom qu'une
    // fois modifiable par le groupe ; celui d'un dossier de l'utilisateur reste à lui.
    int d = -1;
    if (portee_ == Portee::Privee)
        d = OuvrirVerrouPrive(chemin, raison_);
    else if ((d = CreerSousSonNom(chemin)) < 0 && errno == EEXIST) {
        int numero = 0;
        d = OuvrirOrdinaire(chemin, O_RDWR, raison_, &numero);
        if (d >= 0)
            RendreAuGroupe(d, chemin);
        else if (numero == EACCES)
            raison_ = InterditAuGroupe(chemin, numero);
        if (d < 0 && numero == ENOENT) {
            raison_.clear();
            return Etat::Occupe; // ôté à l'instant : la prochaine tentative le recrée
        }
    } else if (d < 0)
        raison_ = QStringLiteral("« %1 » ne peut pas être créé : %2").arg(Nom(chemin), RaisonSysteme(errno));
    if (d < 0)
        return Etat::Impossible;

    struct flock verrou {};
    verrou.l_type = F_WRLCK;
    verrou.l_whence = SEEK_SET;
#ifdef F_OFD_SETLK
    // Verrou attaché au fichier ouvert, non au processus : deux écrivains d'un même programme s'excluent.
    int r = ::fcntl(d, F_OFD_SETLK, &verrou);
    if (r != 0 && errno == EINVAL)
        r = ::fcntl(d, F_SETLK, &verrou);
#else
    const int r = ::fcntl(d, F_SETLK, &verrou);
#endif
    if (r != 0) {
        const int e = errno;
        ::close(d);
        if (e == EAGAIN || e == EACCES || e == EINTR)
            return Etat::Occupe;
        raison_ =
            QStringLiteral("« %1 » ne peut pas être verrouillé : %2").arg(Nom(chemin), RaisonSysteme(e));
        return Etat::Impossible;
    }
    // Le nom désigne-t-il encore le fichier verrouillé ? Remplacé entre-temps, on recommence plus tard.
    struct stat ouvert {
    }, nomme{};
    if (::fstat(d, &ouvert) != 0 || ::lstat(nom.constData(), &nomme) != 0 || ouvert.st_dev != nomme.st_dev ||
        ouvert.st_ino != nomme.st_ino) {
        ::close(d);
        return Etat::Occupe;
    }
    descripteur_ = d;
    tenu_ = true;
    return Etat::Tenu;
}

#else // Ailleurs que sous POSIX : les ouvertures ordinaires et le verrou de Qt.

bool OuvrirEnLecture(QFile &fichier, const QString &chemin, QString &raison)
{
    fichier.setFileName(chemin);
    if (fichier.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return true;
    raison = QStringLiteral("« %1 » : %2").arg(Nom(chemin), fichier.errorString());
    return false;
}

bool CreerANeuf(QFile &fichier, const QString &chemin, QString &raison)
{
    QFile::remove(chemin);
    fichier.setFileName(chemin);
    if (fichier.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return true;
    raison = QStringLiteral("« %1 » ne peut pas être créé : %2").arg(Nom(chemin), fichier.errorString());
    return false;
}

bool OuvrirEnAjout(QFile &fichier, const QString &chemin, QString &raison)
{
    fichier.setFileName(chemin);
    if (fichier.open(QIODevice::ReadWrite | QIODevice::Append))
        return true;
    raison = QStringLiteral("« %1 » : %2").arg(Nom(chemin), fichier.errorString());
    return false;
}

void ReprendreLesDroits(QFile &, const QString &, bool) {}

bool NomLibre(const QString &chemin)
{
    return !QFileInfo::exists(chemin) && !QFileInfo(chemin).isSymLink();
}

bool EcritureRefusee(const QString &)
{
    return false;
}

bool Renommer(const QString &de, const QString &vers, QString &raison)
{
    if (MoveFileExW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(de).utf16()),
                    reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(vers).utf16()),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return true;
    raison = QStringLiteral("renommage impossible (erreur %1)").arg(GetLastError());
    return false;
}

bool MettreSurLeDisque(QFile &fichier)
{
    return fichier.flush();
}

void MettreLeDossierSurLeDisque(const QString &) {}

VerrouEcriture::VerrouEcriture(const QString &dossierCommun, Portee portee)
    : dossier_(dossierCommun)
    , portee_(portee)
{
}

VerrouEcriture::~VerrouEcriture()
{
    relacher();
}

void VerrouEcriture::relacher()
{
    verrouQt_.reset();
    tenu_ = false;
}

VerrouEcriture::Etat VerrouEcriture::essayer()
{
    if (tenu_)
        return Etat::Tenu;
    verrouQt_ = std::make_unique<QLockFile>(CheminVerrou(dossier_));
    if (verrouQt_->tryLock(0)) {
        tenu_ = true;
        return Etat::Tenu;
    }
    const bool occupe = verrouQt_->error() == QLockFile::LockFailedError;
    verrouQt_.reset();
    if (occupe)
        return Etat::Occupe;
    raison_ = QStringLiteral("« %1 » ne peut pas être verrouillé.").arg(Nom(CheminVerrou(dossier_)));
    return Etat::Impossible;
}

#endif

VerrouEcriture::Etat VerrouEcriture::attendre(int delaiMs, const std::function<bool()> &patienter)
{
    const QDeadlineTimer echeance(delaiMs);
    for (;;) {
        const Etat etat = essayer();
        if (etat != Etat::Occupe)
            return etat;
        if ((patienter && !patienter()) || echeance.hasExpired())
            return Etat::Occupe;
        QThread::msleep(50);
    }
}
