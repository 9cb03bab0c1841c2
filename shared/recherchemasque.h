#pragma once

#include "fichierlexique.h"

#include <QByteArrayView>

// Un masque : une lettre par case de la zone, une espace pour une case vide.

// Le mot convient quand chaque lettre du masque est la même, à la même place, que celle du mot ;
// les places au-delà du masque ne sont pas comparées (la longueur est celle de la ligne du lexique).
inline bool MotConvientAuMasque(QByteArrayView mot, QByteArrayView masque, qsizetype lettresDuMasque)
{
    qsizetype accord = 0;
    const qsizetype n = std::min(mot.size(), masque.size());
    for (qsizetype i = 0; i < n; ++i)
        if (masque[i] != ' ' && masque[i] == mot[i])
            ++accord;
    return accord == lettresDuMasque;
}

// Parcourt le bloc de la longueur du masque et rend, dans l'ordre du fichier, chaque mot qui lui convient.
// Une ligne plus longue que « longueurMaxLigne » arrête la recherche sur une erreur qui la nomme.
template <class Ajouter>
ErreurLecture ChercherMasque(QIODevice &lexique, QByteArrayView masque, Ajouter &&ajouter,
                             qsizetype longueurMaxLigne = TailleMaxLigne)
{
    qsizetype lettres = 0;
    for (const char c : masque)
        if (c != ' ')
            ++lettres;
    return LireBloc(
        lexique, std::int32_t(masque.size()),
        [&](QByteArrayView mot) {
            if (MotConvientAuMasque(mot, masque, lettres))
                ajouter(mot);
            return true;
        },
        longueurMaxLigne);
}
