/*
 * Each cell is painted into an off-screen image that its widget copies to the screen, so every
 * change draws into the image and then asks for an update. Key codes enter through AddChar, while
 * Montrer brings a cell to a given content and repaints only if something differs. An arrow covers
 * the image for a moment without touching Afficher, and when the timer ends Fin_Timer repaints the
 * cell from that text. The cursor is drawn straight into the same image, with its position and
 * height held in statics shared by all cells.
 */
#include "classetcase.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace {
const QColor Blanc(255, 255, 255);
const QColor NoirPur(0, 0, 0);
const QColor RougeFleche(255, 0, 0);

bool EstVide(const QString &afficher)
{
    return afficher.isEmpty() || afficher == QLatin1String(" ");
}
} // namespace

void TracerFleche(QPainter &peintre, const std::array<Segment, 3> &traits, const QColor &couleur)
{
    peintre.setPen(QPen(couleur, 2));
    for (const Segment &t : traits)
        peintre.drawLine(t.x1, t.y1, t.x2, t.y2);
}

std::int32_t TCase::cX = 0;
std::int32_t TCase::CY = 0;
std::int32_t TCase::HauteurCurseur = 0;

ImageCase::ImageCase(QWidget *parent, int cote)
    : QWidget(parent)
    , image_(cote, cote, QImage::Format_RGB32)
{
    // Les points de police de la lettre valent ceux du reste de la fenêtre.
    const int pointsParMetre = qRound(logicalDpiX() / 0.0254);
    // An inch is 0.0254 m, so at 96 dpi this gives 96 / 0.0254, rounded to 3780 dots per metre.
    image_.setDotsPerMeterX(pointsParMetre);
    image_.setDotsPerMeterY(pointsParMetre);
    image_.fill(Qt::white);
    // Qt then skips erasing the background, which holds only because the image is as large as the
    // widget and covers it whole.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ImageCase::paintEvent(QPaintEvent *)
{
    QPainter peintre(this);
    peintre.drawImage(0, 0, image_);
}

void ImageCase::mousePressEvent(QMouseEvent *evenement)
{
    const QPoint position = evenement->position().toPoint();
    emit sourisEnfoncee(this, evenement->button(), evenement->modifiers(), position.x(), position.y());
    evenement->accept();
}

TCase::TCase(QWidget *TheOwner, std::int32_t X, std::int32_t Y, std::int32_t NumCase, std::int32_t dimCase)
{
    DimensionCase = dimCase;
    Img = new ImageCase(TheOwner, dimCase);
    Img->setObjectName(QStringLiteral("MyImage_") + QString::number(NumCase));
    fnCase = NumCase;
    Img->setGeometry(X, Y, dimCase, dimCase);
    Remplir(Blanc);
    CoordX = 0;
    CoordY = 0;
    Afficher = QStringLiteral(" ");
    Noir = false;
    Img->show();
    // Static, so the last cell built sets the height for all. For a side of 30 it is 27, and the
    // line runs from y = 2 to y = 29, the last row.
    HauteurCurseur = dimCase - 3;
    CentreXCurseur = dimCase / 2;
    TopCurseur = 2;
    tt1.setSingleShot(true);
    connect(&tt1, &QTimer::timeout, this, &TCase::Fin_Timer);
}

TCase::~TCase()
{
    tt1.stop();
    if (Img) {
        Img->hide();
        delete Img;
    }
}

QFont TCase::PoliceLettre() const
{
    QFont police(PoliceGrandCaractere);
    if (TailPoliceGrand > 0)
        police.setPointSize(TailPoliceGrand);
    police.setBold(false);
    return police;
}

void TCase::Remplir(const QColor &couleur)
{
    if (Img)
        Img->image().fill(couleur);
}

void TCase::Redessiner()
{
    if (Img)
        Img->update();
}

void TCase::AddChar(std::uint16_t Key)
{
    // A key with no role below still clears this flag, while the picture and Afficher stay as they
    // were.
    Noir = false;
    switch (Key) {
    case 32: FillWhite(); break;
    case 46:
    case 110:
    case 190: FillBlack(); break;
    case 37: DessinerFlecheGauche(); break;
    case 38: DessinerFlecheHaut(); break;
    case 39: DessinerFlecheDroite(); break;
    case 40: DessinerFlecheBas(); break;
    default:
        if (Key >= 65 && Key <= 90 && Img) {
            Remplir(Blanc);
            Noir = false;
            Afficher = QString(QChar(Key));
            QPainter peintre(&Img->image());
            const QFont police = PoliceLettre();
            peintre.setFont(police);
            peintre.setPen(NoirPur);
            peintre.setBackgroundMode(Qt::OpaqueMode);
            peintre.setBackground(Blanc);
            const QFontMetrics mesure(police, &Img->image());
            const int x = (DimensionCase - mesure.horizontalAdvance(Afficher)) / 2;
            // drawText takes the baseline, so passing the ascent puts the top of the text line at
            // y = 0.
            peintre.drawText(x, mesure.ascent(), Afficher);
        }
        break;
    }
    Redessiner();
}

void TCase::Montrer(QChar contenu, bool noire, OrienType sens)
{
    // Set before the early return, since the direction can change while the content does not.
    Oriented = sens;
    if (Afficher == QString(contenu) && Noir == noire)
        return;
    // An arrow is on display: only the state is recorded, and Fin_Timer paints it when the delay
    // ends. Painting now would cut the arrow short.
    if (tt1.isActive()) {
        Afficher = QString(contenu);
        Noir = noire;
        return;
    }
    AddChar(contenu == QLatin1Char('.') ? 46 : contenu == QLatin1Char(' ') ? 32 : contenu.unicode());
    // Peinte en noir sans compter comme noire (une touche sans rôle y est passée).
    if (contenu == QLatin1Char('.') && !noire)
        Noir = false;
}

void TCase::FillBlack()
{
    Remplir(NoirPur);
    Afficher = QStringLiteral(".");
    Noir = true;
    Redessiner();
}

void TCase::FillWhite()
{
    Remplir(Blanc);
    Afficher = QStringLiteral(" ");
    Noir = false;
    Redessiner();
}

void TCase::Set_Cursor(bool OnOff)
{
    if (!Img)
        return;
    QPainter peintre(&Img->image());
    // Erasing means redrawing the line in the background colour, white or black, so on a black
    // cell the cursor never shows.
    peintre.setPen(QPen(OnOff || Noir ? NoirPur : Blanc, 1));
    if (EstVide(Afficher)) {
        cX = CentreXCurseur;
    } else {
        const QFontMetrics mesure(PoliceLettre(), &Img->image());
        // Just right of the centred letter: with a side of 30 and a letter 10 wide, the letter
        // spans 10 to 20 and the cursor falls at 15 + 5 + 1 = 21. The position follows Afficher,
        // so erase the cursor before changing the text.
        cX = CentreXCurseur + mesure.horizontalAdvance(Afficher) / 2 + 1;
    }
    CY = TopCurseur;
    peintre.drawLine(cX, CY, cX, CY + HauteurCurseur);
    peintre.end();
    Redessiner();
}

void TCase::DessinerFleche(OrienType sens)
{
    Set_Cursor(TCursorOff);
    Remplir(Blanc);
    if (Img) {
        QPainter peintre(&Img->image());
        TracerFleche(peintre, TraitsFleche(sens, 0, 0, DimensionCase), RougeFleche);
    }
    // Une flèche de plus ne relance pas la minuterie : la case revient 1,5 s après la première.
    if (!tt1.isActive()) {
        tt1.setInterval(tpsTimer);
        tt1.start();
    }
    Oriented = sens;
    Redessiner();
}

void TCase::DessinerFlecheHaut()
{
    DessinerFleche(flHaut);
}
void TCase::DessinerFlecheBas()
{
    DessinerFleche(flBas);
}
void TCase::DessinerFlecheGauche()
{
    DessinerFleche(flGauche);
}
void TCase::DessinerFlecheDroite()
{
    DessinerFleche(flDroite);
}

void TCase::Fin_Timer()
{
    tt1.stop();
    if (EstVide(Afficher)) {
        AddChar(32);
        Set_Cursor(TCursorOn);
    } else {
        // The stored character doubles as a key code: "A" to "Z" are 65 to 90 and "." is 46, which
        // paints the cell black and sets Noir again.
        AddChar(Afficher.at(0).unicode());
    }
}

void TCase::Set_Coordonnees(std::int32_t X, std::int32_t Y)
{
    CoordX = X;
    CoordY = Y;
}
