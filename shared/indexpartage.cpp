#include "indexpartage.h"

#include "fichierlexique.h"

#include <QFile>
#include <QThread>
#include <sys/stat.h>

IndexPartage::IndexPartage(QObject *parent)
    : QObject(parent)
{
}

IndexPartage::~IndexPartage()
{
    arreter();
}

void IndexPartage::arreter()
{
    if (!fil_)
        return;
    abandon_ = true;
    ++generation_;
    fil_->wait();
    delete fil_;
    fil_ = nullptr;
}

IndexPartage::Empreinte IndexPartage::EmpreinteDe(const QString &chemin)
{
    struct stat etat {};
    if (::lstat(QFile::encodeName(chemin).constData(), &etat) != 0)
        return {};
    return {qint64(etat.st_dev), qint64(etat.st_ino), qint64(etat.st_size),
            qint64(etat.st_mtim.tv_sec) * 1000000000 + etat.st_mtim.tv_nsec,
            qint64(etat.st_ctim.tv_sec) * 1000000000 + etat.st_ctim.tv_nsec};
}

void IndexPartage::suivre(const QString &dossierCommun)
{
    arreter();
    dossier_ = dossierCommun;
    index_.reset();
    construit_ = false;
    construire();
}

std::shared_ptr<const IndexLexique> IndexPartage::actuel()
{
    if (dossier_.isEmpty())
        return {};
    // Un fichier qui n'a pu être indexé ne l'est pas de nouveau tant qu'il reste le même.
    if (construit_ && EmpreinteDe(CheminLexique(dossier_)) == empreinte_)
        return index_;
    if (fil_)
        relancer_ = true; // le fichier a pu changer encore pendant la construction
    else
        construire();
    return {};
}

void IndexPartage::construire()
{
    abandon_ = false;
    relancer_ = false;
    const int generation = ++generation_;
    const QString dossier = dossier_;
    // L'empreinte est prise avant la lecture : un fichier remplacé pendant qu'on le lit ne passe pas pour lu.
    const Empreinte avant = EmpreinteDe(CheminLexique(dossier));
    fil_ = QThread::create([this, dossier, avant, generation] {
        auto index = std::make_shared<IndexLexique>();
        QFile lexique;
        QString raison;
        const bool fait = OuvrirLexique(lexique, dossier, raison) &&
                          index->construire(lexique, IndexLexique::LongueurMaxLigne, raison, &abandon_);
        QMetaObject::invokeMethod(
            this,
            [this, fait, index, avant, generation] {
                // Le rapport d'une construction arrêtée depuis arrive après la suivante : il ne compte plus.
                if (generation != generation_)
                    return;
                fil_->wait();
                delete fil_;
                fil_ = nullptr;
                // Un lexique illisible garde la lecture du fichier, qui dira pourquoi à qui cherche.
                index_ = fait ? std::move(index) : nullptr;
                empreinte_ = avant;
                construit_ = true;
                if (relancer_ && !(EmpreinteDe(CheminLexique(dossier_)) == avant)) {
                    index_.reset();
                    construit_ = false;
                    construire();
                    return;
                }
                if (index_)
                    emit pret();
            },
            Qt::QueuedConnection);
    });
    fil_->start(QThread::LowPriority);
}
