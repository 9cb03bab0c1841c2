#pragma once

#include <QString>
#include <QtCore/qnamespace.h>
#include <array>
#include <cstdint>
#include <optional>

// Le zoom de la grille à l'écran, en pour cent de la taille que la fenêtre lui donne sans zoom. Il ne touche
// ni au document ni à la page imprimée.
constexpr std::array<std::int32_t, 12> PaliersZoom = {50, 67, 75, 90, 100, 110, 125, 150, 175, 200, 250, 300};
constexpr std::int32_t ZoomMinimal = PaliersZoom.front();
constexpr std::int32_t ZoomMaximal = PaliersZoom.back();
constexpr std::int32_t ZoomNormal = 100;

// Le palier au-dessus (au-dessous) du niveau donné ; au bout des paliers, le bout.
std::int32_t ZoomSuivant(std::int32_t pourcent);
std::int32_t ZoomPrecedent(std::int32_t pourcent);
// Le palier de « pas » crans plus haut (négatif : plus bas), borné aux paliers.
std::int32_t ZoomDePas(std::int32_t pourcent, std::int32_t pas);
// Le niveau gardé dans les réglages : un entier dans les bornes, ramené au palier le plus proche (le plus
// petit des deux à égale distance) ; abîmé, vide ou hors des bornes, 100 %.
std::int32_t ZoomLu(const QString &texte);
// « 150 % », comme on l'écrit en français (espace insécable).
QString LibelleZoom(std::int32_t pourcent);

// Les crans de la molette : un cran tous les 120 huitièmes de degré, ceux d'un pavé tactile qui arrivent par
// petits bouts s'additionnant jusqu'à en faire un ; un changement de sens repart de zéro.
class MoletteZoom {
public:
    // Le nombre de crans (positif vers l'avant) que ce bout de rotation achève.
    std::int32_t tourner(std::int32_t huitiemesDeDegre);

private:
    std::int32_t reste_ = 0;
};

// Ce que demande une touche de zoom.
enum class CommandeZoom { Avant, Arriere, TailleReelle };

// Ctrl avec +, = (le + sans Maj de bien des claviers), − ou 0, du pavé numérique ou non, Maj tenue ou non ;
// et Ctrl+à, le 0 d'un clavier français. Alt tenue (AltGr), ce n'en est pas une.
std::optional<CommandeZoom> ToucheDeZoom(int cle, Qt::KeyboardModifiers modificateurs);
// Le niveau que la commande donne à partir de « pourcent ».
std::int32_t ZoomApres(CommandeZoom commande, std::int32_t pourcent);
