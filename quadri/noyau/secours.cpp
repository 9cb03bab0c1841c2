#include "secours.h"

#include "dossiers.h"
#include "ecriturefichier.h"
#include "erreurs.h"
#include "fichierprive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>
#include <QUuid>
#include <algorithm>
#include <cerrno>
#include <optional>
#include <signal.h>

namespace {
const QByteArray CleDocument = "SecoursDocument";
const QByteArray CleHeure = "SecoursHeure";
const QString Prefixe = QStringLiteral("secours-");
const QString Extension = QStringLiteral(".qdo");
const QString ExtensionVerrou = QStringLiteral(".verrou");

// Turns "secours-ab.qdo" into "secours-ab.verrou" by cutting the length of the extension, without
// checking it, so the path must end in ".qdo". The result has to match the name built in
// verrouiller, or the two sides would test different locks.
QString CheminVerrou(const QString &chemin)
{
    return chemin.chopped(Extension.size()) + ExtensionVerrou;
}

// Un verrou ne vieillit pas : seul un programme disparu le libère (celui d'un quadri ouvert depuis des heures
// reste à lui).
std::unique_ptr<QLockFile> Verrou(const QString &chemin)
{
    auto verrou = std::make_unique<QLockFile>(chemin);
    verrou->setStaleLockTime(0);
    return verrou;
}

// Un verrou refusé l'est par un quadri vivant, ou par un dossier qui n'accepte pas d'écriture (le verrou
// laissé par un quadri tué n'a pas pu y être ôté, ou le nouveau pas y être écrit).
bool TenuParUnVivant(const QLockFile &verrou)
{
    if (verrou.error() != QLockFile::LockFailedError)
        return false;
    qint64 pid = 0;
    QString hote, programme;
    if (!verrou.getLockInfo(&pid, &hote, &programme))
        return true; // un verrou qui s'écrit encore : son quadri démarre
    if (!hote.isEmpty() && hote != QSysInfo::machineHostName())
        return true; // sur une autre machine, on ne sait pas : il vit
    if (pid <= 0 || (::kill(pid_t(pid), 0) != 0 && errno != EPERM))
        return false;
    // Le numéro d'un quadri tué a pu être repris par un autre programme.
    const QString executable = QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget();
    return executable.isEmpty() || programme.isEmpty() || QFileInfo(executable).fileName() == programme;
}

// Un verrou tenu se libère ; celui d'un quadri tué qu'un dossier plein n'a pas laissé prendre part avec sa
// grille.
void OterLeVerrou(const QString &grille, std::shared_ptr<QLockFile> &verrou)
{
    if (!verrou)
        QFile::remove(CheminVerrou(grille));
    verrou.reset();
}

QByteArray Entete(const QString &nomDocument, const QDateTime &heure)
{
    return CleDocument + '=' + EchapperDefinition(nomDocument).toUtf8() + "\r\n" + CleHeure + '=' +
           heure.toUTC().toString(Qt::ISODateWithMs).toLatin1() + "\r\n";
}

// Relit l'en-tête qu'une grille de secours porte après son document, et l'en ôte.
void LireEntete(QByteArray &contenu, GrilleDeSecours &g)
{
    const qsizetype debut = contenu.lastIndexOf("\n" + CleDocument + '=');
    if (debut < 0)
        return;
    const QList<QByteArray> lignes = contenu.mid(debut + 1).split('\n');
    contenu.truncate(debut + 1);
    for (QByteArray ligne : lignes) {
        if (ligne.endsWith('\r'))
            ligne.chop(1);
        if (ligne.startsWith(CleDocument + '='))
            DesechapperDefinition(QString::fromUtf8(ligne.mid(CleDocument.size() + 1)), g.nomDocument);
        else if (ligne.startsWith(CleHeure + '='))
            g.heure =
                QDateTime::fromString(QString::fromLatin1(ligne.mid(CleHeure.size() + 1)), Qt::ISODateWithMs);
    }
}

void Lire(GrilleDeSecours &g)
{
    // Une grille à reprendre vient de l'utilisateur seul : ni lien suivi, ni tube attendu, ni fichier qu'un
    // autre uid possède (il y aurait mis la grille de son choix).
    QFile f;
    if (QString raison; !OuvrirPriveEnLecture(f, g.chemin, raison)) {
        g.illisible = raison;
        return;
    }
    errno = 0;
    QByteArray contenu = f.read(TailleMaxSecours + 1);
    if (f.error() != QFileDevice::NoError) {
        g.illisible = RaisonFichier(f, errno);
        return;
    }
    if (contenu.size() > TailleMaxSecours) {
        g.illisible = QStringLiteral("elle fait plus de %1 octets.")
                          .arg(QLocale(QLocale::French).toString(TailleMaxSecours));
        return;
    }
    LireEntete(contenu, g);
    const ErreurDocument erreur = LireDocument(contenu, g.document, QLocale::c());
    if (erreur.existe())
        g.illisible = erreur.texte();
}
} // namespace

QString RaisonDuDossierFerme(const QString &dossier)
{
    // Un fichier vide se crée sur un disque plein : l'essai écrit de quoi remplir un bloc.
    const QString essai =
        dossier + QStringLiteral("/.essai-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    const BilanEcriture bilan = EcrireDUnCoup(essai, QByteArray(4096, '\n'));
    if (!bilan.faite)
        return bilan.raison();
    QFile::remove(essai);
    return {};
}

QString DossierDeSecours()
{
    return DossierXdg("XDG_STATE_HOME", ".local/state") + QStringLiteral("/quadri");
}

Secours::Secours(QString dossier)
    : dossier_(std::move(dossier))
    , base_(Prefixe + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
}

// A killed process never gets here, which is what leaves its file behind for GrillesLaissees.
Secours::~Secours()
{
    effacer();
}

QString Secours::chemin() const
{
    return dossier_ + QLatin1Char('/') + base_ + Extension;
}

bool Secours::verrouiller(QString &raison)
{
    if (verrou_)
        return true;
    // Le dossier est à l'utilisateur seul : ses grilles n'ont pas à se lire d'ailleurs.
    if (!QDir().mkpath(dossier_)) {
        raison = QStringLiteral("le dossier « %1 » ne peut pas être créé").arg(dossier_);
        return false;
    }
    QFile::setPermissions(dossier_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    auto verrou = Verrou(dossier_ + QLatin1Char('/') + base_ + ExtensionVerrou);
    if (!verrou->tryLock(0)) {
        raison = RaisonDuDossierFerme(dossier_);
        if (raison.isEmpty())
            raison = QStringLiteral("le verrou de la grille de secours ne peut pas être pris dans « %1 »")
                         .arg(dossier_);
        else
            raison = QStringLiteral("le dossier « %1 » n'accepte pas d'écriture (%2)").arg(dossier_, raison);
        return false;
    }
    verrou_ = std::move(verrou);
    return true;
}

bool Secours::ecrire(const DocumentGrille &document, const QString &nomDocument, const QDateTime &heure,
                     QString &raison)
{
    // L'en-tête vient après le document : relue, la grille de secours lui rend son document tel quel.
    const QByteArray corps = EcrireDocument(document, QLocale::c());
    raison = RefusDeLaTaille(corps.size());
    if (!raison.isEmpty())
        return false;
    const QByteArray entete = Entete(nomDocument, heure);
    if (entete.size() > TailleMaxEnteteSecours) {
        raison = QStringLiteral("le nom du document est trop long pour elle");
        return false;
    }
    if (!verrouiller(raison))
        return false;
    const BilanEcriture bilan = EcrireDUnCoup(chemin(), corps + entete);
    if (!bilan.faite) {
        raison = bilan.raison();
        return false;
    }
    ecrite_ = true;
    if (!remplacee_.isEmpty()) {
        QFile::remove(remplacee_);
        OterLeVerrou(remplacee_, verrouRemplacee_);
    }
    remplacee_.clear();
    return true;
}

void Secours::succeder(GrilleDeSecours &laissee)
{
    effacer();
    remplacee_ = laissee.chemin;
    verrouRemplacee_ = std::move(laissee.verrou);
}

void Secours::effacer()
{
    // Le fichier d'abord, le verrou ensuite : un autre quadri ne voit jamais une grille libre qui s'en va.
    if (ecrite_)
        QFile::remove(chemin());
    if (!remplacee_.isEmpty()) {
        QFile::remove(remplacee_);
        OterLeVerrou(remplacee_, verrouRemplacee_);
    }
    ecrite_ = false;
    remplacee_.clear();
    verrou_.reset();
}

std::vector<GrilleDeSecours> GrillesLaissees(const QString &dossier)
{
    std::vector<GrilleDeSecours> laissees;
    const QFileInfoList fichiers =
        QDir(dossier).entryInfoList({Prefixe + QLatin1Char('*') + Extension}, QDir::Files | QDir::NoSymLinks);
    std::optional<QString> ferme; // essayé une fois, au premier verrou refusé
    for (const QFileInfo &fichier : fichiers) {
        GrilleDeSecours g;
        g.chemin = fichier.absoluteFilePath();
        std::shared_ptr<QLockFile> verrou = Verrou(CheminVerrou(g.chemin));
        if (verrou->tryLock(0)) {
            g.verrou = verrou;
        } else {
            if (TenuParUnVivant(*verrou))
                continue; // son quadri tourne encore
            if (!ferme)
                ferme = RaisonDuDossierFerme(dossier);
            g.dossierFerme = ferme->isEmpty() ? QStringLiteral("son verrou ne peut pas y être pris") : *ferme;
        }
        Lire(g);
        if (!g.heure.isValid())
            g.heure = fichier.lastModified();
        laissees.push_back(std::move(g));
    }
    std::sort(laissees.begin(), laissees.end(),
              [](const GrilleDeSecours &a, const GrilleDeSecours &b) { return a.heure > b.heure; });
    return laissees;
}

bool Oter(GrilleDeSecours &grille)
{
    const bool fait = grille.illisible.isEmpty()
                          ? QFile::remove(grille.chemin)
                          : QFile::rename(grille.chemin, grille.chemin + QStringLiteral(".illisible"));
    OterLeVerrou(grille.chemin, grille.verrou);
    return fait;
}

QString AvisDuDossierFerme(const std::vector<GrilleDeSecours> &laissees)
{
    QStringList noms;
    QString raison;
    for (const GrilleDeSecours &g : laissees) {
        if (g.dossierFerme.isEmpty())
            continue;
        noms << QStringLiteral("« %1 »").arg(QFileInfo(g.chemin).fileName());
        raison = g.dossierFerme;
    }
    if (noms.isEmpty())
        return {};
    const QString lesquelles =
        noms.size() == 1
            ? QStringLiteral(
                  "La grille de secours %1 y est restée : elle vous est proposée si elle se relit, "
                  "mais reste dans ce dossier même reprise ou abandonnée.")
                  .arg(noms.first())
            : QStringLiteral(
                  "Les grilles de secours %1 y sont restées : elles vous sont proposées si elles se "
                  "relisent, mais restent dans ce dossier même reprises ou abandonnées.")
                  .arg(noms.join(QStringLiteral(", ")));
    return QStringLiteral("Le dossier des grilles de secours n'accepte pas d'écriture : %1.\n%2\nLes grilles "
                          "de secours de cette session ne pourront pas y être écrites : en cas de panne, le "
                          "travail non enregistré serait perdu ; enregistrez vos grilles.")
        .arg(raison, lesquelles);
}
