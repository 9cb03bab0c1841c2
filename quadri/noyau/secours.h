#pragma once

#include "document.h"

#include <QDateTime>
#include <QString>
#include <memory>
#include <vector>

class QLockFile;

// Le dossier des grilles de secours de l'utilisateur : $XDG_STATE_HOME/quadri, sinon ~/.local/state/quadri.
QString DossierDeSecours();

// La grille de secours d'un quadri qui tourne : un document « .qdo » écrit d'un seul coup, qui dit aussi
// d'où vient la grille et quand elle a été gardée. Un verrou la tient tant que le programme vit : un quadri
// tué la laisse, libre, au suivant. Une fin normale l'ôte.
class Secours {
public:
    explicit Secours(QString dossier = DossierDeSecours());
    ~Secours();
    Secours(const Secours &) = delete;
    Secours &operator=(const Secours &) = delete;

    // Vrai une fois écrite ; sinon « raison » dit pourquoi, et la grille de secours d'avant reste entière.
    bool ecrire(const DocumentGrille &document, const QString &nomDocument, const QDateTime &heure,
                QString &raison);
    // Ôte la grille de secours (la grille est enregistrée, ou abandonnée de plein gré).
    void effacer();
    bool existe() const { return ecrite_; }
    QString chemin() const;

private:
    bool verrouiller(QString &raison);

    QString dossier_;
    QString base_;
    std::unique_ptr<QLockFile> verrou_;
    bool ecrite_ = false;
};

// Une grille laissée par un quadri qui ne s'est pas fermé.
struct GrilleDeSecours {
    QString chemin;      // la grille de secours elle-même
    QString nomDocument; // le document d'où elle venait, vide pour une grille jamais enregistrée
    QDateTime heure;
    DocumentGrille document;
    QString illisible;                 // la raison, quand la grille de secours ne se relit pas
    std::shared_ptr<QLockFile> verrou; // tenu tant qu'on en décide : un autre quadri ne la propose pas
};

// Les grilles de secours dont le programme n'est plus là, la plus récente d'abord.
std::vector<GrilleDeSecours> GrillesLaissees(const QString &dossier = DossierDeSecours());

// Ôte une grille laissée, une fois reprise ou abandonnée ; une illisible est gardée à part (« .illisible »),
// jamais détruite.
void Oter(GrilleDeSecours &grille);
