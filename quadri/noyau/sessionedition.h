#pragma once

#include "grilleeditee.h"
#include "historiqueedition.h"
#include "secours.h"
#include "zone.h"

#include <QDateTime>
#include <QRect>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>

// Ce qu'un remplissage remplit : toute la grille, la zone d'une case dans un sens, ou un rectangle de cases
// (x : colonne, y : ligne).
struct PartieARemplir {
    enum class Genre { Grille, Zone, Selection };
    Genre genre = Genre::Grille;
    std::int32_t caseDeLaZone = -1;
    bool zoneHorizontale = true;
    QRect selection;
};

// Le remplissage automatique d'une session : d'où le dernier est parti, ce qu'il remplissait et ce qu'il a
// donné (pour « Autre solution »), les mots à placer, le délai et le tirage suivant.
struct SessionRemplissage {
    QString depart;
    PartieARemplir partie;
    QString dernier;
    QStringList motsAPlacer;
    int delai = 30; // secondes
    std::uint32_t graine = 0;
    // « Autre solution » ne vaut que tant que la grille montre encore le dernier remplissage.
    bool autrePossible(const QString &cases) const { return !depart.isEmpty() && cases == dernier; }
    // Les remplissages déjà donnés d'un même départ : « Autre solution » n'en redonne aucun. Un autre départ
    // les oublie.
    bool dejaDonne(const QString &departDe, const QString &cases) const
    {
        return departDe == departDesDonnes && donnes.count(cases);
    }
    void donner(const QString &departDe, const QString &cases)
    {
        if (departDe != departDesDonnes) {
            donnes.clear();
            departDesDonnes = departDe;
        }
        donnes.insert(cases);
    }

private:
    QString departDesDonnes;
    std::set<QString> donnes;
};

// La définition en train de s'écrire : elle a le clavier jusqu'à Entrée ou Échap.
struct DefinitionEnCours {
    RepereDefinition repere;
    QString texte;
};

// Ce qu'un enregistrement écrirait, ou pourquoi il n'écrit rien (la phrase à dire, avec sa raison).
struct Enregistrement {
    QByteArray contenu;
    QString refus;
};

// Le travail d'un verbicruciste dans la fenêtre, sans fenêtre : la grille en cours d'édition, son
// historique, la dernière zone cherchée, le remplissage et la grille de secours. La fenêtre lui demande et
// lui dit ; elle n'en garde aucune copie.
class SessionEdition {
public:
    GrilleEditee &grille() { return grille_; }
    const GrilleEditee &grille() const { return grille_; }
    const HistoriqueEdition &historique() const { return historique_; }

    // Une grille prend la place de la précédente : elle commence sans histoire.
    void commencer(const DocumentGrille &document, const QString &nomDocument, bool enregistree);

    // La sélection : un rectangle de cases (x : colonne, y : ligne, comptées de 0), vide sans sélection. Une
    // grille nouvelle n'en a pas.
    void selectionner(std::int32_t depuis, std::int32_t jusqua);
    // Maj+flèche : le coin de la sélection opposé à son départ avance d'une case dans ce sens, sans sortir de
    // la grille ; sans sélection, elle part de la case active. La case active ne bouge pas.
    void etendreSelection(OrienType sens);
    void oublierSelection();
    const QRect &selection() const { return selection_; }
    bool dansLaSelection(std::int32_t n) const;
    // Les lettres de la sélection s'effacent d'un seul pas ; les cases noires restent.
    Modification effacerSelection();

    // Les commandes : chacune change la grille, entre dans l'historique d'un pas, et rend ce qui a changé
    // (vide, ou rien, quand rien n'a changé).
    // Une touche d'édition, déjà traduite par la carte des touches (voir GrilleEditee::toucher).
    Modification toucher(std::uint16_t code);
    std::optional<PasDefinition> changerDefinition(RepereDefinition repere, const QString &texte);
    bool changerProprietes(const ProprietesGrille &proprietes);
    // Le sens d'écriture de la case passe de la ligne à la colonne, ou l'inverse (vers la droite, vers le
    // bas), sans que rien d'autre ne change.
    Modification tournerSens(std::int32_t n);

    // Un changement fait entre dans l'historique, d'un pas (rien pour un changement vide) ; un groupe en fait
    // un seul pas de plusieurs.
    void noter(Modification modification);
    void noter(PasEdition pas);
    void ouvrirGroupe() { historique_.ouvrirGroupe(); }
    void fermerGroupe() { historique_.fermerGroupe(); }
    // Défait (ou refait) le dernier pas dans la grille et rend ce qui a changé, pour que la fenêtre le
    // montre.
    std::vector<PasEdition> annuler();
    std::vector<PasEdition> retablir();

    // La définition qui s'écrit, tant qu'elle s'écrit ; elle n'entre dans la grille qu'une fois gardée.
    void commencerDefinition(RepereDefinition repere, const QString &texte) { enCours_ = {repere, texte}; }
    void ecrireDefinition(const QString &texte);
    void finirDefinition() { enCours_.reset(); }
    const std::optional<DefinitionEnCours> &definitionEnCours() const { return enCours_; }
    // La grille telle qu'à l'écran, la définition qui s'écrit comprise.
    DocumentGrille documentAffiche() const;

    // Enregistrer sous « nom » : le contenu du document, ou le refus quand le nom n'est pas celui d'un
    // fichier ordinaire (l'écrire attendrait un lecteur) ou que la lecture refuserait le document.
    Enregistrement preparerEnregistrement(const QString &nom) const;
    // Le document est sur le disque : la grille en prend le nom, et sa grille de secours n'a plus lieu
    // d'être.
    void enregistree(const QString &nom);

    // La zone de la case active dans son sens, que l'aide du lexique cherche, et le mot choisi qui s'y place.
    QString rechercherMasque(std::int32_t axe, std::int32_t sens);
    Modification placerMot(const QString &mot);
    // Un mot choisi dans les mots possibles, une lettre par case de sa zone (dans l'ordre de lecture).
    Modification placerMotDans(const QString &mot, const std::vector<std::int32_t> &cases);
    const BornesZone &zone() const { return zone_; }

    SessionRemplissage &remplissage() { return remplissage_; }
    const SessionRemplissage &remplissage() const { return remplissage_; }
    // Le remplissage trouvé entre dans la grille d'un seul pas, et devient le dernier.
    Modification poserRemplissage(const QString &cases);
    // Édition › Effacer le remplissage automatique : les lettres qu'un remplissage a écrites et que le
    // verbicruciste n'a pas retapées s'effacent d'un seul pas ; les siennes et les cases noires restent.
    Modification effacerRemplissage();

    // La grille de secours, gardée tant que la grille diffère de son document, telle qu'à l'écran (la
    // définition qui s'écrit comprise). Rend le message à dire quand elle n'a pas pu s'écrire, une seule
    // fois par session ; vide sinon.
    QString garderSecours(const QDateTime &heure);
    void effacerSecours();
    // Les grilles de secours laissées : celle qu'on reprend reste en place jusqu'à ce que la nouvelle soit
    // écrite ; un dossier déjà dit fermé ne se redit pas.
    void reprendreSecours(GrilleDeSecours &laissee) { secours_.succeder(laissee); }
    void secoursDejaSignale() { secoursSignale_ = true; }
    QString cheminSecours() const { return secours_.chemin(); }

private:
    GrilleEditee grille_;
    HistoriqueEdition historique_;
    BornesZone zone_; // LigDeb, ColDeb, LigFin, ColFin de la dernière recherche
    SessionRemplissage remplissage_;
    std::optional<DefinitionEnCours> enCours_;
    QRect selection_;
    // Les deux coins de la sélection : celui d'où elle part et celui que Maj+flèche fait avancer.
    std::int32_t departSelection_ = -1, boutSelection_ = -1;
    Secours secours_;
    QByteArray dernierSecours_; // ce que la grille de secours porte déjà
    bool secoursSignale_ = false;
};
