#pragma once

// Les programmes de bureau ont besoin d'un écran. Sans lui, Qt s'arrête net avec un message anglais et un
// code 134 : ces deux fonctions le disent en français et sortent avec le code 1.

// Faux, après l'avoir dit sur la sortie d'erreur, quand aucun écran n'est à portée : ni DISPLAY ni
// WAYLAND_DISPLAY, et aucune plateforme sans écran demandée (QT_QPA_PLATFORM, -platform).
bool SessionGraphiqueAccessible(int argc, char *argv[], const char *programme);

// Pour un écran nommé mais injoignable : l'arrêt de Qt faute de plateforme devient le même message, code 1.
void RemplacerLArretSansEcran(const char *programme);
