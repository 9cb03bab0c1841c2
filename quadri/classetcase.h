#pragma once

#include "noyau/dessingrille.h"
#include "noyau/typesgrille.h"

#include <QImage>
#include <QPointer>
#include <QRect>
#include <QString>
#include <cstdint>

class GrilleEditee;
class QPainter;
class VueGrille;

// Trace les trois traits d'une flèche, au crayon de 2 pixels, dans la couleur donnée.
void TracerFleche(QPainter &peintre, const std::array<Segment, 3> &traits, const QColor &couleur);

// Une case de la grille : ce qu'elle tient, c'est la grille en cours d'édition qui le dit ; ce qu'elle
// montre, c'est la vue qui le peint. La case ne garde rien d'elle-même que son numéro.
class TCase {
public:
    static constexpr bool TCursorOn = true;
    static constexpr bool TCursorOff = false;
    static constexpr std::int16_t tpsTimer = 1500; // durée d'affichage d'une flèche, en ms

    TCase(GrilleEditee &grille, VueGrille &vue, std::int32_t NumCase);

    // Une touche reçue par la case : son contenu change dans la grille, une flèche s'y montre un instant.
    void AddChar(std::uint16_t Key);
    void Set_Cursor(bool OnOff);
    void FillBlack();
    void FillWhite();
    void DessinerFlecheHaut();
    void DessinerFlecheBas();
    void DessinerFlecheGauche();
    void DessinerFlecheDroite();
    void Set_Coordonnees(std::int32_t X, std::int32_t Y);

    QString GetAfficher() const;
    bool GetFixe() const;
    OrienType GetOrientation() const;
    void SetOrientation(OrienType ort);
    std::int32_t NumeroDeCase() const { return fnCase; }
    std::int32_t GetCoordX() const { return CoordX; }
    std::int32_t GetCoordY() const { return CoordY; }
    bool FlecheAffichee() const;
    int TempsRestantFleche() const;
    // La place de la case dans le cadre de la grille, et ce qu'elle y montre.
    QRect Geometrie() const;
    QImage Image() const;
    QString Description() const;

    // Partagés par toutes les cases, comme le veut le curseur unique de la grille.
    static std::int32_t cX;
    static std::int32_t CY;
    static std::int32_t HauteurCurseur;

private:
    void DessinerFleche(OrienType sens);

    GrilleEditee &grille_;
    QPointer<VueGrille> vue_;
    std::int32_t fnCase = 0;
    std::int32_t CoordX = 0;
    std::int32_t CoordY = 0;
};
