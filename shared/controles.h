#pragma once

#include <QRect>
#include <QString>

class QLabel;
class QWidget;

// Une étiquette à sa place. Sans taille (largeur 0), elle se fait à la mesure de son texte ; avec une taille,
// elle la garde, élargie seulement quand la police du système n'y tient pas. « pixels » : hauteur de sa
// police.
QLabel *NouvelleEtiquette(QWidget *parent, const QString &texte, const QRect &place, int pixels = 0,
                          bool gras = false);
