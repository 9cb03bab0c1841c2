#pragma once

#include <QByteArray>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <cstdint>

class QIODevice;

// Un document de grille reste petit : au-delà, ce n'en est pas un, et rien n'est lu.
constexpr qint64 TailleMaxDocument = 1 << 20;

// Les réglages d'une grille tels qu'un document les garde.
struct ReglagesGrille {
    std::int32_t NbLigs = 0;
    std::int32_t NbCols = 0;
    QString NomPolice;
    std::int32_t TaillePolice = 0;
    std::int32_t TCas = 0;
    double tempMG = 0.0;
    double tempMH = 0.0;
    std::int32_t ChifLigs = 0;
    std::int32_t ChifCols = 0;
};

// Les réglages d'une grille nouvelle de cette taille, numérotée à la française : lignes en chiffres
// romains, colonnes en chiffres arabes.
ReglagesGrille ReglagesDUneGrilleNouvelle(std::int32_t nbLigs, std::int32_t nbCols);

// Ce que la page imprime au-dessus de la grille.
struct ProprietesGrille {
    QString titre;
    QString auteur;
    double tailleCaseMm = 0.0; // les cases de la page à publier ; 0 : la plus grande que la page permet
    bool operator==(const ProprietesGrille &autre) const
    {
        return titre == autre.titre && auteur == autre.auteur && tailleCaseMm == autre.tailleCaseMm;
    }
};

// Les tailles de case qu'un verbicruciste peut choisir pour la page à publier, en millimètres.
constexpr double TailleCaseChoisieMin = 2.0;
constexpr double TailleCaseChoisieMax = 30.0;

// Une grille entière : ses réglages et, case par case dans l'ordre des lignes, une lettre, "." ou " " ; puis
// la définition de chaque ligne (horizontalement) et de chaque colonne (verticalement), vides quand il n'y en
// a pas (une liste plus courte que la grille vaut des définitions vides).
struct DocumentGrille {
    ReglagesGrille reglages;
    QString cases;
    QStringList definitionsH;
    QStringList definitionsV;
    // Les lignes « Clé=… » d'après les dix lignes que cette version ne connaît pas (celles d'une version à
    // venir), telles quelles, sans leur fin de ligne : elles sont récrites après les définitions.
    QList<QByteArray> lignesInconnues = {};
    // Le titre et l'auteur de la grille, vides quand elle n'en a pas.
    QString titre = {};
    QString auteur = {};
    double tailleCaseMm = 0.0; // la taille des cases choisie pour la page à publier, 0 sans choix
    // Pour une définition à revoir, les mots de ses zones quand elle a été écrite (vide pour les autres).
    QStringList revoirH = {};
    QStringList revoirV = {};
    // Le découpage d'une définition en parties, une par zone, quand il a été retenu (un fichier importé
    // donnait une définition par zone) : il vaut tant que ses parties, jointes de « – », font le texte.
    QList<QStringList> partiesH = {};
    QList<QStringList> partiesV = {};
};

// Une définition tient sur une ligne : la barre oblique inverse, les fins de ligne et l'espace en bord de
// texte s'écrivent \\, \n, \r et \s. Faux quand le texte lu porte une suite qui n'en est pas une.
QString EchapperDefinition(const QString &texte);
bool DesechapperDefinition(const QString &ecrit, QString &texte);

// Écrit les dix lignes du document, chacune finie par CR LF, puis une ligne « DefHn=… » ou « DefVn=… » par
// définition non vide, puis « Titre=… », « Auteur=… » et « TailleCase=… » (en millimètres) quand la grille
// en a, en UTF-8 : un lecteur des dix lignes les ignore, et sans eux le document est celui des dix lignes.
// Un découpage retenu qui vaut encore s'écrit « PartiesHn=5,12 » : la longueur de chaque partie, en
// caractères, dans le texte de « DefHn » où elles sont jointes de « – » ; un lecteur qui ne le connaît pas
// lit la même définition.
QByteArray EcrireDocument(const DocumentGrille &document, const QLocale &locale = QLocale());

// Ce que le lecteur refuserait d'un document écrit : au-delà de TailleMaxDocument, la raison (à dire avant
// d'écrire ou d'importer) ; rien sinon.
QString RefusDeLaTaille(qint64 taille);

// Ce que la lecture a trouvé de travers : la ligne (0 si elle n'en vise aucune) et la raison.
struct ErreurDocument {
    int ligne = 0;
    QString raison;
    bool existe() const { return !raison.isEmpty(); }
    QString texte() const;
};

// Les réglages qu'une grille peut prendre : l'erreur dit lequel sort de ses bornes (sans ligne).
ErreurDocument VerifierReglagesGrille(const ReglagesGrille &reglages);

// Lit un document. Une clé absente garde la valeur qu'apporte « document » (celle de la grille d'avant) ;
// en cas d'erreur, « document » n'est pas touché et la grille ne doit pas être construite. Après la dixième
// ligne, les définitions sont lues (en UTF-8) ; une ligne de travers est refusée par son numéro, une clé
// inconnue gardée telle quelle.
ErreurDocument LireDocument(QIODevice &entree, DocumentGrille &document, const QLocale &locale = QLocale());
ErreurDocument LireDocument(const QByteArray &contenu, DocumentGrille &document,
                            const QLocale &locale = QLocale());
