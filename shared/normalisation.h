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

// Ce que l'utilisateur tape perd ses espaces (insécables et invisibles compris), traits d'union et tirets,
// apostrophes et guillemets simples avant d'être normalisé.
QString NettoyerSaisie(QString texte);

// Pourquoi ce que l'utilisateur a tapé ne peut pas devenir un mot du lexique : aucune lettre, ou un caractère
// qui n'a pas de place dans un mot (nommé par son code et son nom : « le caractère U+00DF « ß » (eszett)
// n'a pas de place dans un mot. ») ; vide quand il le peut.
QString RefusDuMot(const QString &saisie);
