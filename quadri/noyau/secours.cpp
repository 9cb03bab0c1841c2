/*
 * Keeps a running program's grid in a recovery file and finds the files left by programs that
 * ended without removing theirs. Each Secours draws one base name, from which both the document
 * and its lock are named. Writing takes the lock first; erasing removes the document and then lets
 * the lock go. GrillesLaissees relies on this pairing: a document whose lock can be taken has no
 * living owner. It hands each one over with the lock still held, until Oter settles its fate.
 */
#include "secours.h"

#include "dossiers.h"
#include "ecriturefichier.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QUuid>
#include <algorithm>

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
} // namespace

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

// Does nothing once the lock is held, so ecrire can call it on every save. The member is set only
// after tryLock succeeds, so a failed attempt is tried again at the next save.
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
        raison = QStringLiteral("le verrou de la grille de secours ne peut pas être pris dans « %1 »")
                     .arg(dossier_);
        return false;
    }
    verrou_ = std::move(verrou);
    return true;
}

bool Secours::ecrire(const DocumentGrille &document, const QString &nomDocument, const QDateTime &heure,
                     QString &raison)
{
    if (!verrouiller(raison))
        return false;
    // The two extra lines go into a copy, so the caller's document never carries them.
    DocumentGrille garde = document;
    garde.lignesInconnues << CleDocument + '=' + EchapperDefinition(nomDocument).toUtf8()
                          << CleHeure + '=' + heure.toUTC().toString(Qt::ISODateWithMs).toLatin1();
    // The C locale is used here and in GrillesLaissees, so the file reads back the same whatever
    // the user's regional settings.
    const BilanEcriture bilan = EcrireDUnCoup(chemin(), EcrireDocument(garde, QLocale::c()));
    if (!bilan.faite) {
        raison = bilan.raison();
        return false;
    }
    ecrite_ = true;
    return true;
}

void Secours::effacer()
{
    // Le fichier d'abord, le verrou ensuite : un autre quadri ne voit jamais une grille libre qui s'en va.
    if (ecrite_)
        QFile::remove(chemin());
    ecrite_ = false;
    verrou_.reset();
}

std::vector<GrilleDeSecours> GrillesLaissees(const QString &dossier)
{
    std::vector<GrilleDeSecours> laissees;
    const QFileInfoList fichiers =
        QDir(dossier).entryInfoList({Prefixe + QLatin1Char('*') + Extension}, QDir::Files | QDir::NoSymLinks);
    for (const QFileInfo &fichier : fichiers) {
        GrilleDeSecours g;
        g.chemin = fichier.absoluteFilePath();
        std::shared_ptr<QLockFile> verrou = Verrou(CheminVerrou(g.chemin));
        if (!verrou->tryLock(0))
            continue; // son quadri tourne encore
        g.verrou = verrou;
        QFile f(g.chemin);
        QByteArray contenu;
        // One byte beyond the limit is read so that an oversized file stays oversized in memory
        // instead of being cut to an acceptable length.
        if (f.open(QIODevice::ReadOnly))
            contenu = f.read(TailleMaxDocument + 1);
        const ErreurDocument erreur = LireDocument(contenu, g.document, QLocale::c());
        // A file error takes precedence over the parsing error, since a failed open also leaves
        // the content empty. The entry is still listed, with its reason.
        if (f.error() != QFileDevice::NoError)
            g.illisible = f.errorString();
        else if (erreur.existe())
            g.illisible = erreur.texte();
        QList<QByteArray> autres;
        for (const QByteArray &ligne : std::as_const(g.document.lignesInconnues)) {
            if (ligne.startsWith(CleDocument + '='))
                DesechapperDefinition(QString::fromUtf8(ligne.mid(CleDocument.size() + 1)), g.nomDocument);
            else if (ligne.startsWith(CleHeure + '='))
                g.heure = QDateTime::fromString(QString::fromLatin1(ligne.mid(CleHeure.size() + 1)),
                                                Qt::ISODateWithMs);
            else
                autres << ligne;
        }
        // The two recovery lines are taken out, so a resumed grid does not carry them into its
        // next save.
        g.document.lignesInconnues = autres;
        if (!g.heure.isValid())
            g.heure = fichier.lastModified();
        laissees.push_back(std::move(g));
    }
    std::sort(laissees.begin(), laissees.end(),
              [](const GrilleDeSecours &a, const GrilleDeSecours &b) { return a.heure > b.heure; });
    return laissees;
}

void Oter(GrilleDeSecours &grille)
{
    // The added suffix also takes the file out of the "secours-*.qdo" filter, so it is not offered
    // again.
    if (grille.illisible.isEmpty())
        QFile::remove(grille.chemin);
    else
        QFile::rename(grille.chemin, grille.chemin + QStringLiteral(".illisible"));
    grille.verrou.reset();
}
