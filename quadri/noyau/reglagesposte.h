#pragma once

#include "symetrie.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

// La taille et la numérotation de la dernière grille faite par « Nouveau ».
struct DerniereGrille {
    std::int32_t NbLigs = 0;
    std::int32_t NbCols = 0;
    std::int32_t ChLigs = 0;
    std::int32_t ChCols = 0;
    bool operator==(const DerniereGrille &a) const
    {
        return NbLigs == a.NbLigs && NbCols == a.NbCols && ChLigs == a.ChLigs && ChCols == a.ChCols;
    }
};

// Ce que la boîte « Exporter en PDF » a reçu la dernière fois : où va la solution (0 aucune, 1 page à part,
// 2 dessous, 3 renversée) et la taille des cases en millimètres (0 : celle de la grille, ou automatique).
struct ChoixExportPdf {
    std::int32_t solution = 0;
    double caseMm = 0.0;
};

// Combien de documents récents le menu garde.
constexpr int NbDocumentsRecents = 8;

// Le chemin en tête de la liste, sans doublon, la liste bornée.
QStringList AjouterDocumentRecent(QStringList recents, const QString &chemin);

// Les réglages de l'utilisateur autres que la carte des touches, à côté d'elle : le groupe « Poste » du
// même fichier de réglages (sous Windows, la clé « Software\Quadri\Poste »). Une valeur absente ou fausse
// est comme non réglée ; une écriture refusée le dit, la valeur en mémoire restant bonne pour la session.
class ReglagesPoste {
public:
    // Le fichier des réglages (celui de la carte des touches) ; vide sous Windows : le registre.
    explicit ReglagesPoste(const QString &fichier);

    Symetrie symetrie() const;
    bool garderSymetrie(Symetrie symetrie, QString &erreur) const;
    std::optional<DerniereGrille> derniereGrille() const;
    bool garderDerniereGrille(const DerniereGrille &grille, QString &erreur) const;
    // Affichage › Mots possibles, montré ou non au lancement suivant.
    bool motsPossibles() const;
    bool garderMotsPossibles(bool montres, QString &erreur) const;
    QStringList documentsRecents() const;
    bool garderDocumentsRecents(const QStringList &recents, QString &erreur) const;
    // Le zoom de la grille à l'écran, en pour cent (100 quand il n'est pas réglé ou abîmé).
    std::int32_t zoom() const;
    bool garderZoom(std::int32_t pourcent, QString &erreur) const;
    // La boîte « Exporter en PDF » et « Page complète, comme le PDF » ; une valeur abîmée est comme absente.
    ChoixExportPdf exportPdf() const;
    bool garderExportPdf(const ChoixExportPdf &choix, QString &erreur) const;

private:
    bool ecrire(const QString &nom, const QVariant &valeur, QString &erreur) const;
    QString fichier_;
};
