#pragma once

#include <QString>

// Les espaces de la composition à la française.
inline constexpr char16_t EspaceFineInsecable = u'\u202F';
inline constexpr char16_t EspaceInsecable = u'\u00A0';

// Le texte tel qu'il s'imprime et se publie, à partir de ce que le verbicruciste a tapé :
// - l'apostrophe droite devient ’ dans un mot ou après lui, ‘ quand elle ouvre un mot ; après un chiffre
//   (5'), ou seule entre deux espaces, elle reste ;
// - une espace fine insécable avant ; : ! ? et », après « : elle remplace les espaces qui y étaient, ou
//   s'ajoute ; rien en début de ligne, ni entre deux signes collés (?!), ni pour un signe serré entre deux
//   lettres ou chiffres (10:30, a;b) ; avant % après un chiffre de même ;
// - un tiret entre espaces (–, —, ou - tapé pour lui) reste avec les mots qui le suivent : espace insécable
//   après lui, la coupure reste permise avant ; un tiret serré entre deux chiffres (1914–1918) ne bouge pas ;
// - trois points font des points de suspension (…) ;
// - les milliers d'un nombre (10 000) se tiennent par une espace fine insécable ;
// - une adresse (http://…, www.…, nom@domaine) ne change pas d'un caractère.
// Le texte déjà composé revient tel quel : typographier deux fois, c'est typographier une fois.
QString Typographier(const QString &texte);
