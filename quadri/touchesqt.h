#pragma once

#include "noyau/codestouches.h"

#include <QKeyEvent>
#include <cstdint>

// Le code de touche virtuelle d'un événement clavier : celui du système sous Windows, sinon notre traduction.
inline std::uint16_t CodeDeTouche(const QKeyEvent &evenement)
{
#ifdef Q_OS_WIN
    if (evenement.nativeVirtualKey() != 0)
        return static_cast<std::uint16_t>(evenement.nativeVirtualKey());
#endif
    return CodeVirtuel(evenement.key(), evenement.modifiers());
}
