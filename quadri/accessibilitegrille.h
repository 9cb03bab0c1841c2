#pragma once

#include <cstdint>

class VueGrille;

// Un lecteur d'écran voit chaque case de la vue comme un enfant, nommé d'après la grille.
void InstallerAccessibiliteVueGrille();
void SignalerCaseChangee(VueGrille *vue, std::int32_t n);
