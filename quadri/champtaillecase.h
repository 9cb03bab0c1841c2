#pragma once

#include "noyau/document.h"

#include <QDoubleSpinBox>

// La taille des cases sur la page, en millimètres, au demi-millimètre ; sous les tailles permises, un cran de
// plus qui dit « sansTaille » (la taille que décide la page). « mm » à 0 le choisit.
inline QDoubleSpinBox *ChampTailleCase(QWidget *parent, double mm, const QString &sansTaille)
{
    auto *champ = new QDoubleSpinBox(parent);
    champ->setObjectName(QStringLiteral("edTailleCase"));
    champ->setRange(TailleCaseChoisieMin - 0.5, TailleCaseChoisieMax);
    champ->setSingleStep(0.5);
    champ->setDecimals(1);
    champ->setSuffix(QStringLiteral(" mm"));
    champ->setSpecialValueText(sansTaille);
    champ->setValue(mm >= TailleCaseChoisieMin ? mm : champ->minimum());
    return champ;
}
