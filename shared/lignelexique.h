#pragma once

#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <stdexcept>

// Une ligne du lexique : la longueur du mot en décimal, une tabulation, le mot normalisé.
// Les lignes sont des octets : aucune conversion ni allocation pour les lire.

// Le nombre écrit avant la première tabulation, s'il est un entier décimal (signe admis) sur 32 bits.
bool IsolerNum(QByteArrayView Ligne, std::int32_t &nombre);

// Tout ce qui suit la première tabulation ; la ligne entière quand elle n'en a pas.
QByteArrayView IsolerMot(QByteArrayView Ligne);

// Une ligne telle que le lexique doit la porter : la longueur en décimal sans signe ni zéro de tête, une
// tabulation, puis exactement autant de capitales A à Z (et de « ? », caractère inconnu, quand
// « inconnuAdmis »). « longueur » reçoit le nombre.
bool LigneBienFormee(QByteArrayView ligne, bool inconnuAdmis, std::int32_t &longueur);

// Le début d'une ligne, pour la citer dans un message.
QString ApercuLigne(QByteArrayView ligne);

// Ligne dont le nombre n'est pas un entier : la comparer n'a pas de sens.
class ErreurLigneLexique : public std::runtime_error {
public:
    explicit ErreurLigneLexique(QByteArrayView ligne);
};

// L'ordre du lexique : −1 si ligne1 vient avant ligne2, 1 après, 0 si même nombre et même mot.
// Les plus longs d'abord (selon les nombres tels qu'écrits), puis les mots dans l'ordre des octets.
// Lève ErreurLigneLexique quand un nombre ne se lit pas.
std::int32_t ComparerLignes(QByteArrayView ligne1, QByteArrayView ligne2);
