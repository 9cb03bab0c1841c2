#pragma once

#include "cartetouches.h"

#include <QByteArray>
#include <QString>

#include <QtCore/qnamespace.h>
#include <cstdint>
#include <optional>

// Une touche telle que la fenêtre la reçoit, sans rien d'une fenêtre.
struct ToucheRecue {
    int cle = 0; // la touche Qt (Qt::Key)
    QString texte;
    Qt::KeyboardModifiers modificateurs;
    std::uint16_t codeSysteme = 0; // le code virtuel donné par le système (Windows), 0 ailleurs
    bool raccourci = false;        // la combinaison est celle d'une commande ou d'un menu
};

// Un code pour la grille, avec les modificateurs tenus : ce que reçoit FormKeyDown.
struct FrappeGrille {
    std::uint16_t code = 0;
    Qt::KeyboardModifiers modificateurs;
};

// La seule chose que la fenêtre fait d'une touche.
struct CommandeClavier {
    enum class Genre {
        Rien,             // une demi-touche (touche morte, AltGr), Maj, une touche qui attend la suivante
        Ecrire,           // ces capitales, d'un seul pas d'Annuler
        Toucher,          // ce code à la grille
        PourLeRaccourci,  // la commande ou le menu s'en charge, la grille n'en voit rien
        PourLaDefinition, // une définition s'écrit : la touche va à elle
        Selectionner,     // Maj+flèche : la sélection s'étend d'une case dans ce sens (37 à 40)
    };
    Genre genre = Genre::Rien;
    QByteArray capitales;
    FrappeGrille frappe;
    // Ctrl ou Alt enfoncée seule, que cette touche fait prendre effet avant elle.
    std::optional<FrappeGrille> modificateurLache;
};

// Ce que devient chaque touche dans la grille. Ctrl et Alt seules avancent d'une case comme toute touche sans
// rôle, mais leur appui attend : la touche suivante dit si elles commençaient un raccourci.
class InterpreteTouches {
public:
    CommandeClavier appui(const ToucheRecue &touche, const CarteTouches &carte, bool definitionEnCours);
    CommandeClavier relache(const ToucheRecue &touche, bool definitionEnCours);
    // Un raccourci part : Ctrl ou Alt qui le commençait n'était pas seule.
    void raccourciOuvert() { enAttente_.reset(); }
    bool modificateurEnAttente() const { return enAttente_.has_value(); }

private:
    std::optional<FrappeGrille> enAttente_;
};

// La première moitié d'un caractère : une touche morte (^, ¨…), AltGr, la touche de composition. Elle ne fait
// rien par elle-même, le caractère vient avec la touche suivante.
bool EstUneDemiTouche(int cle);

// Le code de touche virtuelle de la touche : celui du système quand il le donne, sinon notre traduction.
std::uint16_t CodeDeLaTouche(const ToucheRecue &touche);
