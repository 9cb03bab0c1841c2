#pragma once

#include <QString>
#include <cstdint>

// Bornes de la taille d'une grille : au-delà de 30, la fenêtre ne tient plus sur un écran courant.
constexpr std::int32_t NbMinLignesColonnes = 1;
constexpr std::int32_t NbMaxLignesColonnes = 30;
// Un document peut en porter davantage (le format n'a pas de borne, et d'autres programmes en écrivent) ;
// au-delà de cent, ce n'est plus une grille de mots croisés.
constexpr std::int32_t NbMaxLignesColonnesDocument = 100;
// La plus longue ligne du lexique qu'une zone puisse demander : la longueur, la tabulation, le mot.
constexpr qsizetype LongueurMaxLigneAide = 10 + 1 + NbMaxLignesColonnesDocument;

// Ce que la boîte "Préférences" retient d'un affichage à l'autre pendant toute la session.
struct EtatPreferences {
    std::int32_t NmbLigs = 0;
    std::int32_t NmbCols = 0;
    std::int32_t ChLigs = 0;
    std::int32_t ChCols = 0;
    bool PeutFermer = false;
};

// Ce que l'utilisateur a tapé dans la boîte.
struct SaisiePreferences {
    QString txtNbLigs;
    QString txtNbCols;
    QString cbChLigs;
    QString cbChCols;
};

// Vérifie la saisie dans l'ordre convenu ; chaque vérification en échec remplace le message,
// si bien que seul le dernier échec est montré. Renvoie le message, vide si tout est bon,
// et met à jour l'état (PeutFermer compris).
QString VerifierPreferences(const SaisiePreferences &saisie, EtatPreferences &etat);

// Style correspondant exactement à un libellé de la liste, 0 sinon.
std::int32_t StyleDuLibelle(const QString &libelle);

// Nombre entier décimal, signe facultatif, espaces autour tolérés.
bool LireNombreEntier(const QString &texte, std::int32_t &valeur);
