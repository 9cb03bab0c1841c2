#pragma once

#include "document.h"

#include <QDateTime>
#include <QString>
#include <memory>
#include <vector>

class QLockFile;

// Le dossier des grilles de secours de l'utilisateur : $XDG_STATE_HOME/quadri, sinon ~/.local/state/quadri.
QString DossierDeSecours();

// Ce qu'une grille de secours porte en plus de son document (d'où il vient, quand elle a été gardée) : un
// chemin de Linux y tient, même fait de barres obliques inverses que l'écriture double.
constexpr qint64 TailleMaxEnteteSecours = 16 * 1024;
// Une grille de secours se relit quelle que soit la taille du document qu'elle garde.
constexpr qint64 TailleMaxSecours = TailleMaxDocument + TailleMaxEnteteSecours;

// Pourquoi on ne peut pas écrire dans ce dossier (la raison du système, en français), vide si on le peut.
QString RaisonDuDossierFerme(const QString &dossier);

struct GrilleDeSecours;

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
    // Un document que le lecteur refuserait n'est pas écrit : celle d'avant se relit, elle.
    bool ecrire(const DocumentGrille &document, const QString &nomDocument, const QDateTime &heure,
                QString &raison);
    // La grille laissée qu'on reprend reste en place, sous son verrou, jusqu'à ce que celle-ci soit
    // entièrement écrite : une écriture ratée puis une seconde panne ne la perdent pas.
    void succeder(GrilleDeSecours &laissee);
    // Ôte la grille de secours, et celle qu'elle remplace (la grille est enregistrée, ou abandonnée de plein
    // gré).
    void effacer();
    bool existe() const { return ecrite_; }
    QString chemin() const;

private:
    bool verrouiller(QString &raison);

    QString dossier_;
    QString base_;
    std::shared_ptr<QLockFile> verrou_;
    bool ecrite_ = false;
    QString remplacee_; // la grille laissée reprise, tant que celle-ci n'est pas écrite
    std::shared_ptr<QLockFile> verrouRemplacee_;
};

// Une grille laissée par un quadri qui ne s'est pas fermé.
struct GrilleDeSecours {
    QString chemin;      // la grille de secours elle-même
    QString nomDocument; // le document d'où elle venait, vide pour une grille jamais enregistrée
    QDateTime heure;
    DocumentGrille document;
    QString illisible; // la raison, quand la grille de secours ne se relit pas
    // Pourquoi son dossier n'accepte pas d'écriture, vide s'il en accepte : elle n'y est alors ni
    // verrouillée, ni forcément ôtée, et une nouvelle ne s'y écrira pas.
    QString dossierFerme;
    std::shared_ptr<QLockFile> verrou; // tenu tant qu'on en décide : un autre quadri ne la propose pas
};

// Les grilles de secours dont le programme n'est plus là, la plus récente d'abord.
std::vector<GrilleDeSecours> GrillesLaissees(const QString &dossier = DossierDeSecours());

// Ôte une grille laissée, une fois abandonnée ; une illisible est gardée à part (« .illisible »), jamais
// détruite. Faux quand le dossier l'a refusé : elle reste où elle est.
bool Oter(GrilleDeSecours &grille);

// Ce qu'il faut dire au lancement quand des grilles laissées sont dans un dossier qui n'accepte pas
// d'écriture : lesquelles, pourquoi, et ce qui s'ensuit ; vide sinon.
QString AvisDuDossierFerme(const std::vector<GrilleDeSecours> &laissees);
