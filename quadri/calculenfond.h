#pragma once

#include "noyau/motspossibles.h"

#include <QObject>
#include <QThreadPool>
#include <atomic>
#include <memory>
#include <optional>

// Les mots possibles et les impasses, calculés hors du fil de l'interface : une demande part à chaque
// touche ; celle qui attend encore est remplacée par la plus neuve, celle qui calcule s'arrête à sa
// prochaine étape, et seule la réponse à la dernière demande est rendue. La frappe n'attend jamais.
class CalculEnFond : public QObject {
    Q_OBJECT
public:
    explicit CalculEnFond(QObject *parent = nullptr);
    ~CalculEnFond() override;

    // Les notes en vigueur (« version » change quand elles changent) et le lexique dont l'index vient,
    // pour ranger les notes et les formes rares sur cet index, une fois par index et par version.
    void suivreNotes(quint64 version, const CarteNotes &carte, const QString &cheminLexique);
    // Rend le numéro de la demande ; la réponse le porte.
    quint64 demander(DemandeCroisements demande);
    quint64 derniere() const { return derniere_; }
    // Attend que le calcul en cours ait rendu (pour les essais et la fermeture).
    void attendre();

signals:
    // Une réponse à la dernière demande : d'abord les mots de la zone (sans les impasses, quand elles sont
    // demandées), puis le tout.
    void rendu(const ReponseCroisements &reponse);

private:
    void lancer(DemandeCroisements demande);
    void fini();

    QThreadPool fil_;
    std::optional<DemandeCroisements> enAttente_;
    bool enCours_ = false;
    std::atomic<quint64> derniere_{0};
    std::atomic_bool fermeture_{false};

    // Les notes données, et leur rangement sur l'index de la dernière demande (lu et écrit par le calcul
    // seul : un calcul à la fois).
    struct Notes {
        quint64 version = 0;
        std::shared_ptr<const CarteNotes> carte;
        QString cheminLexique;
    } notes_;
    struct Rangement {
        std::weak_ptr<const IndexLexique> index; // sans le retenir
        quint64 version = 0;
        std::shared_ptr<const NotesIndex> notes;
    } rangement_;
};
