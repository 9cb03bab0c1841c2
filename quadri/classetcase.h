#pragma once

#include "noyau/dessingrille.h"
#include "noyau/typesgrille.h"

#include <QImage>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <cstdint>

class QPainter;

// Trace les trois traits d'une flèche, au crayon de 2 pixels, dans la couleur donnée.
void TracerFleche(QPainter &peintre, const std::array<Segment, 3> &traits, const QColor &couleur);

// Le carré d'une case à l'écran : garde ce qu'on y a dessiné et se repeint tout seul.
class ImageCase : public QWidget {
    Q_OBJECT
public:
    ImageCase(QWidget *parent, int cote);
    QImage &image() { return image_; }
    const QImage &image() const { return image_; }

signals:
    void sourisEnfoncee(ImageCase *image, Qt::MouseButton bouton, Qt::KeyboardModifiers touches, int x,
                        int y);

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *evenement) override;

private:
    QImage image_;
};

// Une case de la grille : son contenu, son sens d'écriture, sa police, et ce qu'elle montre.
class TCase : public QObject {
    Q_OBJECT
public:
    static constexpr bool TCursorOn = true;
    static constexpr bool TCursorOff = false;
    static constexpr std::int16_t tpsTimer = 1500; // durée d'affichage d'une flèche, en ms

    TCase(QWidget *TheOwner, std::int32_t X, std::int32_t Y, std::int32_t NumCase, std::int32_t dimCase);
    ~TCase() override;

    void AddChar(std::uint16_t Key);
    // Montre ce que la grille dit de la case : son contenu (une capitale, « . », une espace), noire ou non,
    // son sens. Pendant la flèche de 1,5 s, la case se repeindra de ce contenu à la fin de la flèche.
    void Montrer(QChar contenu, bool noire, OrienType sens);
    void Set_Cursor(bool OnOff);
    void FillBlack();
    void FillWhite();
    void DessinerFlecheHaut();
    void DessinerFlecheBas();
    void DessinerFlecheGauche();
    void DessinerFlecheDroite();
    void Set_Coordonnees(std::int32_t X, std::int32_t Y);

    QString GetAfficher() const { return Afficher; }
    bool GetFixe() const { return Noir; }
    OrienType GetOrientation() const { return Oriented; }
    void SetOrientation(OrienType ort) { Oriented = ort; }
    void SetPolice(const QString &Nom) { PoliceGrandCaractere = Nom; }
    void SetTaillePolice(std::int32_t Taille) { TailPoliceGrand = Taille; }
    std::int32_t NumeroDeCase() const { return fnCase; }
    std::int32_t GetCoordX() const { return CoordX; }
    std::int32_t GetCoordY() const { return CoordY; }
    bool FlecheAffichee() const { return tt1.isActive(); }
    int TempsRestantFleche() const { return tt1.remainingTime(); }

    QPointer<ImageCase> Img;

    // Partagés par toutes les cases, comme le veut le curseur unique de la grille.
    static std::int32_t cX;
    static std::int32_t CY;
    static std::int32_t HauteurCurseur;

private slots:
    void Fin_Timer();

private:
    QFont PoliceLettre() const;
    void Remplir(const QColor &couleur);
    void DessinerFleche(OrienType sens);
    void Redessiner();

    std::int32_t fnCase = 0;
    std::int32_t CoordX = 0;
    std::int32_t CoordY = 0;
    QString Afficher;
    OrienType Oriented = flGauche;
    std::int32_t DimensionCase = 0;
    bool Noir = false;
    std::int32_t CentreXCurseur = 0;
    std::int32_t TopCurseur = 0;
    QString PoliceGrandCaractere;
    std::int32_t TailPoliceGrand = 0;
    QTimer tt1;
};
