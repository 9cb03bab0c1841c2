/*
 * Runs crossing calculations on one worker thread and delivers their answers on this object's
 * thread. The state enCours_ and enAttente_ belongs to that thread, while rangement_ belongs to
 * the worker; the atomics are what both sides read. Results come back through queued calls, where
 * the request number is compared with the latest one before rendu is emitted.
 */
#include "calculenfond.h"

#include "noyau/formesrares.h"

CalculEnFond::CalculEnFond(QObject *parent)
    : QObject(parent)
{
    fil_.setMaxThreadCount(1);
    fil_.setObjectName(QStringLiteral("croisements"));
}

CalculEnFond::~CalculEnFond()
{
    // Set before waiting, so that the calculation can give up early. The wait is essential,
    // because the task uses this object's members.
    fermeture_ = true;
    fil_.waitForDone();
}

void CalculEnFond::suivreNotes(quint64 version, const CarteNotes &carte, const QString &cheminLexique)
{
    // The test on the map lets the first call through even if its version is 0 and its path empty.
    if (version == notes_.version && cheminLexique == notes_.cheminLexique && notes_.carte)
        return;
    notes_ = {version, std::make_shared<const CarteNotes>(carte), cheminLexique};
}

quint64 CalculEnFond::demander(DemandeCroisements demande)
{
    const quint64 numero = ++derniere_;
    // If requests 2 and 3 arrive while 1 is calculating, 3 replaces 2, and 1 sees that it is no
    // longer the latest.
    if (enCours_)
        enAttente_ = std::move(demande);
    else
        lancer(std::move(demande));
    return numero;
}

void CalculEnFond::lancer(DemandeCroisements demande)
{
    enCours_ = true;
    // Also right for a request that waited: a newer one would have replaced it, so the latest
    // number is its own.
    const quint64 numero = derniere_;
    // Copied here so that the worker never reads notes_, which suivreNotes may replace meanwhile.
    const Notes notes = notes_;
    fil_.start([this, demande = std::move(demande), numero, notes]() mutable {
        const auto abandon = [this, numero] { return fermeture_ || derniere_ != numero; };
        ReponseCroisements reponse;
        if (!abandon()) {
            // An index that has been freed locks to null and so differs from the requested one,
            // which forces a new ranking.
            if (demande.index && notes.carte &&
                (rangement_.index.lock() != demande.index || rangement_.version != notes.version)) {
                // Le premier calcul sur un index range les formes rares : le cache de l'utilisateur les
                // garde d'un lancement à l'autre.
                rangement_ = {demande.index, notes.version,
                              std::make_shared<const NotesIndex>(RangerLesNotes(
                                  *demande.index, *notes.carte,
                                  FormesRaresDuLexique(*demande.index, notes.cheminLexique).ensembles))};
            }
            if (demande.index && notes.carte) {
                demande.notes = rangement_.notes;
                demande.carte = notes.carte;
            }
            // Les mots de la zone partent dès qu'ils sont là ; les impasses suivent.
            reponse = CalculerCroisements(demande, abandon, [this, numero](const ReponseCroisements &mots) {
                ReponseCroisements partielle = mots;
                partielle.numero = numero;
                QMetaObject::invokeMethod(
                    this,
                    [this, partielle = std::move(partielle)] {
                        // Checked again on delivery, since a newer request may have come in while
                        // this call was queued.
                        if (partielle.numero == derniere_)
                            emit rendu(partielle);
                    },
                    Qt::QueuedConnection);
            });
        }
        reponse.numero = numero;
        // Sent even after giving up: fini() must run to release enCours_ and start the waiting
        // request.
        QMetaObject::invokeMethod(
            this,
            [this, reponse = std::move(reponse)] {
                fini();
                if (reponse.numero == derniere_)
                    emit rendu(reponse);
            },
            Qt::QueuedConnection);
    });
}

void CalculEnFond::fini()
{
    enCours_ = false;
    if (enAttente_) {
        DemandeCroisements suivante = std::move(*enAttente_);
        enAttente_.reset();
        lancer(std::move(suivante));
    }
}

// On return the answer is still queued: rendu, and the start of a waiting request, need the event
// loop to run.
void CalculEnFond::attendre()
{
    fil_.waitForDone();
}
