#pragma once

#include "fichierlexique.h"
#include "sansqt/blocbrut.h"

#include <QByteArrayView>
#include <QIODevice>

// Un masque : une lettre par case de la zone, une espace pour une case vide.

inline bool MotConvientAuMasque(QByteArrayView mot, QByteArrayView masque, qsizetype lettresDuMasque)
{
    return MotConvientAuMasqueBrut(std::string_view(mot.data(), size_t(mot.size())),
                                   std::string_view(masque.data(), size_t(masque.size())), lettresDuMasque);
}

// Parcourt le bloc de la longueur du masque et rend, dans l'ordre du fichier, chaque mot qui lui convient.
// Une ligne plus longue que « longueurMaxLigne » arrête la recherche sur une erreur qui la nomme.
// Avec « ecartees », une ligne dont le mot ne s'accorde pas à son nombre y est notée et n'est pas rendue.
template <class Ajouter>
ErreurLecture ChercherMasque(QIODevice &lexique, QByteArrayView masque, Ajouter &&ajouter,
                             qsizetype longueurMaxLigne = TailleMaxLigne, LignesEcartees *ecartees = nullptr)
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
        longueurMaxLigne, ecartees);
}

// Comme ChercherMasque, dans un lexique qui n'est pas trié : chaque ligne de la longueur du masque, où
// qu'elle soit.
template <class Ajouter>
ErreurLecture ChercherMasquePartout(QIODevice &lexique, QByteArrayView masque, Ajouter &&ajouter,
                                    LignesEcartees *ecartees = nullptr)
{
    qsizetype lettres = 0;
    for (const char c : masque)
        lettres += c != ' ' ? 1 : 0;
    lexique.seek(0);
    LecteurLignes lecteur(lexique);
    QByteArrayView ligne;
    while (lecteur.suivante(ligne)) {
        std::int32_t nombre = 0;
        if (!LireLongueur(ligne, nombre))
            return NombreIllisible(lecteur.numero(), ligne);
        if (nombre != std::int32_t(masque.size()))
            continue;
        const QByteArrayView mot = IsolerMot(ligne);
        if (ecartees && !ecartees->accorde(lecteur.numero(), ligne, nombre, mot))
            continue;
        if (MotConvientAuMasque(mot, masque, lettres))
            ajouter(mot);
    }
    return lecteur.erreur();
}
