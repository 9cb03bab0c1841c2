#pragma once

#include "definitions.h"
#include "document.h"
#include "historique.h"
#include "symetrie.h"
#include "typesgrille.h"
#include "zone.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

// Une case telle que l'éditeur la tient : son contenu (une capitale, « . », ou une espace), si elle compte
// comme noire, et son sens d'écriture. Une touche sans rôle sur une case noire la laisse peinte en noir sans
// qu'elle compte comme telle : d'où « noire » à part du contenu. « duRemplissage » : sa lettre a été écrite
// par le remplissage automatique, pas par le verbicruciste ; aucun document ne le garde.
struct CaseEditee {
    QChar contenu = QLatin1Char(' ');
    bool noire = false;
    OrienType sens = flDroite;
    bool duRemplissage = false;
};

// La grille en cours d'édition, sans fenêtre : réglages, cases, case active, définitions, document, et ce
// qui la distingue de ce qui est enregistré. Toute commande passe par elle et rend ce qu'elle a changé, que
// l'historique garde ; les fenêtres ne font que la montrer.
class GrilleEditee {
public:
    // Une grille prend la place de la précédente. « enregistree » : elle est exactement celle de son document
    // (ouverte, ou neuve et vide) ; sinon (importée, récupérée) elle reste à enregistrer quoi qu'on annule.
    void commencer(const DocumentGrille &document, const QString &nomDocument, bool enregistree);
    // Plus de grille ; ses réglages restent, qu'un document qui en omet un reprend.
    void abandonner();
    bool existe() const { return existe_; }

    const ReglagesGrille &reglages() const { return reglages_; }
    std::int32_t nbLigs() const { return reglages_.NbLigs; }
    std::int32_t nbCols() const { return reglages_.NbCols; }
    std::int32_t nombreDeCases() const { return std::int32_t(cases_.size()); }
    const CaseEditee &cellule(std::int32_t n) const { return cases_.at(std::size_t(n)); }
    std::int32_t caseActive() const { return caseActive_; }
    OrienType sensActif() const;
    const QStringList &definitionsH() const { return definitionsH_; }
    const QStringList &definitionsV() const { return definitionsV_; }
    QString definition(RepereDefinition repere) const;
    const ProprietesGrille &proprietes() const { return proprietes_; }
    // Le document que la grille est ou a été : elle ne prend un nom qu'en commençant d'un document, ou une
    // fois écrite dans un document (marquerEnregistree) ; un enregistrement manqué lui laisse celui d'avant.
    const QString &nomDocument() const { return nomDocument_; }

    // La grille telle qu'un document la garde, et telle que la recherche de zone la voit.
    DocumentGrille document() const;
    ContenuGrille contenu() const;
    std::vector<EtatCase> etats() const;

    // Les commandes. Chacune rend ce qu'elle a changé (vide si rien) ; la case active y est.
    // Une touche d'édition, déjà traduite par la carte des touches : une lettre de 65 à 90, 46/110/190
    // noircit, 32 vide, 37 à 40 tournent le sens, 9 tabule, 8 recule ; toute autre avance d'une case.
    Modification toucher(std::uint16_t code);
    Modification choisirCase(std::int32_t n);
    // Une touche reçue par une seule case, comme la case la prend : son contenu ou son sens, sans que la
    // case active bouge ni que la symétrie suive.
    Modification ecrireCase(std::int32_t n, std::uint16_t code);
    // Le mot de l'aide du lexique dans la zone trouvée pour la case active.
    Modification placerMot(const QString &mot, const BornesZone &zone);
    // Un remplissage : une lettre par case, « . » et les cases noires laissées telles quelles. Les lettres
    // qu'il écrit sont les siennes ; celles qui étaient déjà là restent à qui les avait écrites.
    // Écrites par le verbicruciste (un mot choisi), les lettres deviennent les siennes, même celles qui y
    // étaient déjà.
    Modification remplir(const QString &cases, bool parLeRemplissage = true);
    // Les lettres écrites par le remplissage s'effacent d'un coup ; celles du verbicruciste restent.
    Modification effacerRemplissage();
    bool aDuRemplissage() const;
    // Ces cases deviennent vides d'un seul coup ; une case noire ne l'est pas ici.
    Modification viderCases(const std::vector<std::int32_t> &cases);
    // Défaire (refaire = faux) ou refaire une modification.
    void appliquer(const Modification &modification, bool refaire);
    // Change le titre et l'auteur ; rend ceux d'avant, ou rien quand rien ne change.
    std::optional<ProprietesGrille> changerProprietes(const ProprietesGrille &proprietes);
    // Change une définition, écrite pour les mots que ses zones ont maintenant ; rend celle d'avant, ou rien
    // quand rien ne change. Le même texte redit confirme une définition à revoir.
    std::optional<DefinitionVue> changerDefinition(RepereDefinition repere, const QString &texte);
    // Remet une définition telle qu'elle était (défaire, refaire).
    void remettreDefinition(RepereDefinition repere, const DefinitionVue &definition);
    DefinitionVue definitionVue(RepereDefinition repere) const;
    // Les mots des zones de la ligne ou de la colonne, tels qu'ils sont dans la grille.
    QString motsDesZones(RepereDefinition repere) const;
    // Une définition dont les zones ont changé depuis qu'elle a été écrite ou confirmée.
    bool aRevoir(RepereDefinition repere) const;
    // Pour chaque ligne (ou colonne), ses mots et si sa définition est à revoir, d'un seul parcours.
    std::vector<MotsDUneDefinition> motsDesDefinitions(bool horizontale) const;

    // Avec une symétrie, une case noire posée ou ôtée par une touche l'est aussi chez sa partenaire, dans la
    // même modification.
    void choisirSymetrie(Symetrie symetrie) { symetrie_ = symetrie; }
    Symetrie symetrie() const { return symetrie_; }

    // Modifiée : différente de ce que le document porte (cases, définitions, réglages), ou pas encore dans un
    // document du tout. Aucune suite de saisies et d'annulations ne la fait passer pour enregistrée sans
    // l'être. Les sens d'écriture, qu'aucun document ne garde, ne comptent pas : ils aident la saisie.
    bool modifiee() const;
    // La grille est maintenant exactement le document « nomDocument », qui vient d'être écrit.
    void marquerEnregistree(const QString &nomDocument);

private:
    struct Etat {
        QString cases; // telles que le document les écrit
        QStringList definitionsH;
        QStringList definitionsV;
        ProprietesGrille proprietes;
        QStringList revoirH;
        QStringList revoirV;
        bool operator==(const Etat &autre) const
        {
            return cases == autre.cases && definitionsH == autre.definitionsH &&
                   definitionsV == autre.definitionsV && proprietes == autre.proprietes &&
                   revoirH == autre.revoirH && revoirV == autre.revoirV;
        }
    };
    Etat etat() const;
    // Les cases telles qu'un document les écrit : une lettre, « . » noire, une espace vide.
    QString casesEcrites() const;
    bool aRevoir(RepereDefinition repere, const QString &cases) const;
    // Pour chaque définition à revoir, les mots qu'elle a vus ; vide pour les autres.
    QStringList aRevoirDans(bool horizontale, const QString &cases) const;
    Modification depuis(const std::vector<EtatCase> &avant, std::int32_t caseActiveAvant) const;
    void ecrire(std::int32_t n, std::uint16_t code);
    void toucheGenerale(std::uint16_t code);
    void retourArriere();
    void tabulation();
    void suivreLaSymetrie(std::int32_t n, bool etaitNoire);

    bool existe_ = false;
    ReglagesGrille reglages_;
    std::vector<CaseEditee> cases_;
    std::int32_t caseActive_ = 0;
    QStringList definitionsH_;
    QStringList definitionsV_;
    // Les mots des zones de chaque ligne et de chaque colonne quand sa définition a été écrite.
    QStringList vusH_;
    QStringList vusV_;
    QList<QByteArray> lignesInconnues_;
    // Les découpages retenus du document : chacun ne vaut que tant que sa définition reste le même texte.
    QList<QStringList> partiesH_, partiesV_;
    ProprietesGrille proprietes_;
    QString nomDocument_;
    std::optional<Etat> enregistre_;
    Symetrie symetrie_ = Symetrie::Aucune;
};
