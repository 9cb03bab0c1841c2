/*
 * Moves the zoom level along a fixed ascending list of steps, and turns wheel rotation, keys and a
 * saved text into such levels. The searches rely on that ascending order.
 */
#include "zoom.h"

#include <algorithm>
#include <cstdlib>

std::int32_t ZoomSuivant(std::int32_t pourcent)
{
    // Strictly greater: both 100 and 105 give 110, and 300 finds nothing, so it stays at the
    // maximum.
    const auto p = std::upper_bound(PaliersZoom.begin(), PaliersZoom.end(), pourcent);
    return p == PaliersZoom.end() ? ZoomMaximal : *p;
}

std::int32_t ZoomPrecedent(std::int32_t pourcent)
{
    // The first step not below the level, then one back: 105 finds 110 and gives 100, while 100
    // gives 90.
    const auto p = std::lower_bound(PaliersZoom.begin(), PaliersZoom.end(), pourcent);
    return p == PaliersZoom.begin() ? ZoomMinimal : *(p - 1);
}

std::int32_t ZoomDePas(std::int32_t pourcent, std::int32_t pas)
{
    for (; pas > 0; --pas)
        pourcent = ZoomSuivant(pourcent);
    for (; pas < 0; ++pas)
        pourcent = ZoomPrecedent(pourcent);
    return pourcent;
}

std::int32_t ZoomLu(const QString &texte)
{
    bool ok = false;
    const int n = texte.trimmed().toInt(&ok);
    if (!ok || n < ZoomMinimal || n > ZoomMaximal)
        return ZoomNormal;
    std::int32_t proche = PaliersZoom.front();
    // The strict comparison keeps the earlier, smaller step on a tie: 105 stays at 100.
    for (const std::int32_t palier : PaliersZoom)
        if (std::abs(palier - n) < std::abs(proche - n))
            proche = palier;
    return proche;
}

QString LibelleZoom(std::int32_t pourcent)
{
    return QString::number(pourcent) + QChar(0x00A0) + QLatin1Char('%');
}

std::int32_t MoletteZoom::tourner(std::int32_t huitiemesDeDegre)
{
    if ((reste_ > 0 && huitiemesDeDegre < 0) || (reste_ < 0 && huitiemesDeDegre > 0))
        reste_ = 0;
    reste_ += huitiemesDeDegre;
    // Division truncates toward zero, so the remainder keeps its sign: -200 yields -1 notch and
    // leaves -80 for the next call.
    const std::int32_t crans = reste_ / 120;
    reste_ -= crans * 120;
    return crans;
}

std::optional<CommandeZoom> ToucheDeZoom(int cle, Qt::KeyboardModifiers modificateurs)
{
    // Shift and the keypad flag are not tested, so they don't block a match.
    if (!modificateurs.testFlag(Qt::ControlModifier) || modificateurs.testFlag(Qt::AltModifier) ||
        modificateurs.testFlag(Qt::MetaModifier) || modificateurs.testFlag(Qt::GroupSwitchModifier))
        return std::nullopt;
    switch (cle) {
    case Qt::Key_Plus:
    case Qt::Key_Equal: return CommandeZoom::Avant;
    case Qt::Key_Minus:
    case Qt::Key_Underscore: return CommandeZoom::Arriere;
    case Qt::Key_0:
    case Qt::Key_Agrave: return CommandeZoom::TailleReelle;
    default: return std::nullopt;
    }
}

std::int32_t ZoomApres(CommandeZoom commande, std::int32_t pourcent)
{
    switch (commande) {
    case CommandeZoom::Avant: return ZoomSuivant(pourcent);
    case CommandeZoom::Arriere: return ZoomPrecedent(pourcent);
    case CommandeZoom::TailleReelle: break;
    }
    return ZoomNormal;
}
