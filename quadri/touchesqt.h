#pragma once

#include "noyau/interpretetouches.h"

#include <QKeyEvent>
#include <cstdint>

// Un événement clavier décrit pour l'interprète : le code virtuel du système n'existe que sous Windows.
inline ToucheRecue DecrireTouche(const QKeyEvent &evenement, bool raccourci = false)
{
    ToucheRecue touche;
    touche.cle = evenement.key();
    touche.texte = evenement.text();
    touche.modificateurs = evenement.modifiers();
#ifdef Q_OS_WIN
    touche.codeSysteme = static_cast<std::uint16_t>(evenement.nativeVirtualKey());
#endif
    touche.raccourci = raccourci;
    return touche;
}

// Le code de touche virtuelle d'un événement clavier : celui du système sous Windows, sinon notre traduction.
inline std::uint16_t CodeDeTouche(const QKeyEvent &evenement)
{
    return CodeDeLaTouche(DecrireTouche(evenement));
}
