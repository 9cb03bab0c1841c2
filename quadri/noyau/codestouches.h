#pragma once

#include <QByteArray>
#include <QString>

#include <QtCore/qnamespace.h>
#include <cstdint>

// Code de touche virtuelle (numérotation Windows) d'une touche Qt : c'est ce code que l'éditeur,
// sa carte des touches et la boîte de paramétrage du clavier connaissent. 0 pour une touche sans code.
std::uint16_t CodeVirtuel(int cleQt, Qt::KeyboardModifiers modificateurs);

// Les capitales qu'écrit dans la grille la lettre d'un clavier français : « é » donne « E », « Ç » « C »,
// « œ » et « æ » deux capitales, « ø » (AltGr+o) « O ». Vide pour tout autre texte (une lettre de A à Z passe
// par son code, un signe ou un caractère sans place dans un mot n'écrit rien).
QByteArray CapitalesDuTexte(const QString &texte);
