#pragma once

#include <QtCore/qnamespace.h>
#include <cstdint>

// Code de touche virtuelle (numérotation Windows) d'une touche Qt : c'est ce code que l'éditeur,
// sa carte des touches et la boîte de paramétrage du clavier connaissent. 0 pour une touche sans code.
std::uint16_t CodeVirtuel(int cleQt, Qt::KeyboardModifiers modificateurs);
