#pragma once

#include "indexlexique.h"

#include <QObject>
#include <QString>
#include <atomic>
#include <memory>

class QThread;

// L'index du lexique du dossier commun, construit à part, sans jamais retenir la saisie, et reconstruit dès
// que le fichier a changé (une fusion de vocabulon pendant que la grille est ouverte). Tant qu'il n'est pas
// prêt, ou que le fichier n'est plus celui qu'il a lu, « actuel » ne rend rien : la lecture du fichier
// répond à sa place, et le résultat est le même.
class IndexPartage : public QObject {
    Q_OBJECT
public:
    explicit IndexPartage(QObject *parent = nullptr);
    ~IndexPartage() override;

    // Le dossier du lexique ; la construction commence aussitôt.
    void suivre(const QString &dossierCommun);
    // L'index du fichier tel qu'il est maintenant, ou rien ; un fichier changé relance la construction.
    std::shared_ptr<const IndexLexique> actuel();
    bool enConstruction() const { return fil_ != nullptr; }

signals:
    // Un index neuf est prêt.
    void pret();

private:
    // Ce qui distingue un état du fichier d'un autre : remplacé, réécrit ou retouché.
    struct Empreinte {
        qint64 appareil = -1, noeud = -1, taille = -1, modifie = -1, change = -1;
        bool operator==(const Empreinte &autre) const
        {
            return appareil == autre.appareil && noeud == autre.noeud && taille == autre.taille &&
                   modifie == autre.modifie && change == autre.change;
        }
    };
    static Empreinte EmpreinteDe(const QString &chemin);
    void construire();
    void arreter();

    QString dossier_;
    std::shared_ptr<const IndexLexique> index_;
    Empreinte empreinte_;
    QThread *fil_ = nullptr;
    std::atomic_bool abandon_{false};
    bool relancer_ = false;
    bool construit_ = false; // une construction au moins a rendu compte pour ce dossier
    int generation_ = 0;
};
