/*
 * Builds a label with its text, font and place in one call, and leaves its ownership to the parent
 * widget.
 */
#include "controles.h"

#include <QLabel>

QLabel *NouvelleEtiquette(QWidget *parent, const QString &texte, const QRect &place, int pixels, bool gras)
{
    auto *etiquette = new QLabel(texte, parent);
    QFont police = etiquette->font();
    if (pixels > 0)
        police.setPixelSize(pixels);
    police.setBold(gras);
    etiquette->setFont(police);
    if (place.width() <= 0) {
        etiquette->move(place.topLeft());
        etiquette->adjustSize();
    } else {
        // sizeHint uses the font set above: a 130-pixel text in a 100-pixel place gives 130.
        etiquette->setGeometry(place.x(), place.y(), qMax(place.width(), etiquette->sizeHint().width()),
                               place.height());
    }
    return etiquette;
}
