#pragma once

#include <QByteArray>
#include <QString>
#include <array>

// Les 113 caractères connus, chacun une unité UTF-16, dans leur ordre de rangement.
extern const QString alphabet;
// Le remplacement de chaque caractère d'alphabet, au même rang.
extern const std::array<const char *, 113> majuscule;

// La forme normalisée d'un mot : capitales sans accent, ligatures écrites en deux lettres,
// « ? » pour toute unité UTF-16 inconnue. Le texte est normalisé en entier, quelle que soit sa longueur.
QByteArray Majusculer(const QString &MotDonne);

// Comme Majusculer(NettoyerSaisie(QString::fromUtf8(mot))), sans passer par une chaîne : pour les longues
// listes. Le résultat s'ajoute à « sortie ». Un octet qui n'est pas de l'UTF-8 valable donne « ? ».
void MajusculerSaisieUtf8(QByteArrayView mot, QByteArray &sortie);

// Ce que l'utilisateur tape perd ses espaces, traits d'union et apostrophes avant d'être normalisé.
QString NettoyerSaisie(QString texte);
