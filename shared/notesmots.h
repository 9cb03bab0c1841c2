#pragma once

#include "indexlexique.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

// Les notes que le cruciverbiste donne aux mots : un mot préféré passe avant les autres au remplissage et
// dans l'aide, un mot évité ne sert que faute d'autre, un mot banni jamais. « neutre » rend à un mot la
// place ordinaire, même quand la règle des formes rares l'évitait.
enum class Note : std::uint8_t { Neutre, Preferee, Evitee, Bannie };

// Le mot d'une note tel que le fichier et la ligne de commande l'écrivent : preferer, eviter, bannir, neutre.
QString NomDeNote(Note note);
bool NoteDuNom(const QString &nom, Note &note);

using CarteNotes = std::map<QByteArray, Note>;

// Ce que rend la lecture d'un fichier de notes : une ligne mal faite est dite avec son numéro, les autres
// valent.
struct LectureNotes {
    CarteNotes notes;
    QStringList fautes; // « preferences.txt, ligne 3 : … »
    QString erreur;     // le fichier existe mais ne se lit pas
    // Le fichier passe une des bornes ci-dessous : aucune de ses notes n'est prise, et une commande qui en
    // a besoin refuse plutôt que de remplir sans elles.
    bool horsBornes = false;
};

// Tout membre du groupe peut écrire le fichier des notes partagées : sa lecture est bornée en mémoire et en
// temps. Au-delà de NotesMax mots notés (les deux fichiers ensemble) ou de FautesMax lignes mal faites, il
// n'est pas lu ; seules les FautesDites premières lignes mal faites sont dites une à une.
constexpr qint64 NotesMax = 1000000;
constexpr int FautesMax = 1000;
constexpr int FautesDites = 10;
// Un mot de LongueurMax lettres, accents et séparateurs compris, tient bien en deçà.
constexpr qsizetype LigneMaxNotes = 4096;

// « MOT<TAB>note » par ligne, en UTF-8 ; le mot est normalisé comme au lexique. Un fichier absent ne donne
// aucune note et aucune faute.
LectureNotes LireNotes(const QString &chemin);
QByteArray TexteDesNotes(const CarteNotes &notes);
// La ligne « MOT<TAB>note » d'un mot, ajoutée au texte : pour écrire un million de notes par morceaux.
void AjouterLigneDeNote(QByteArray &texte, const QByteArray &mot, Note note);

// Le dossier des notes de l'utilisateur : $XDG_DATA_HOME/quadri/, sinon ~/.local/share/quadri/.
QString DossierNotesUtilisateur();
constexpr const char *NomFichierNotes = "preferences.txt";
// Le fichier des notes partagées, dans le dossier commun, à côté du lexique.
constexpr const char *NomFichierNotesPartagees = "MotsCroisés.preferences.txt";

// Les mots bannis livrés avec le programme (data/bannis-par-defaut.txt, compilé dedans) : sous les notes
// partagées, une note de l'un ou l'autre fichier en lève un.
const CarteNotes &NotesParDefaut();
// La carte des mots bannis lue dans le texte de cette liste : un mot par ligne, « # » commente.
CarteNotes LireBannisParDefaut(QByteArrayView texte);

// Les notes qui valent : les bannis par défaut, celles du dossier commun qui les lèvent, puis celles de
// l'utilisateur qui l'emportent ; sans « avecParDefaut », celles des deux fichiers seulement.
LectureNotes NotesEnVigueur(const QString &dossierCommun, bool avecParDefaut = true);

// Les mots qu'on demande de placer et que les notes bannissent, normalisés, dans l'ordre donné.
QStringList BannisParmi(const QStringList &mots, const CarteNotes &notes);
// Le refus de ces mots, qui dit comment lever le bannissement ; vide quand il n'y en a pas.
QString RefusDesBannis(const QStringList &bannis);

// Les notes qui valent, relues seulement quand l'un des deux fichiers a changé : pour ce qui les consulte à
// chaque touche.
class NotesSuivies {
public:
    const LectureNotes &actuelles(const QString &dossierCommun);
    // Change à chaque relecture : ce qui range les notes n'a à le refaire que quand elle change.
    quint64 version() const { return version_; }

private:
    quint64 version_ = 0;
    QString dossier_;
    QByteArray empreinte_;
    LectureNotes notes_;
};

// Les mots bannis qui conviennent au masque (espace pour une case vide) : ce qu'un compte de mots du masque
// n'a pas à compter. « dansLeLexique » dit si le mot y est.
qint64 BannisDuMasque(const CarteNotes &notes, const QString &masque,
                      const std::function<bool(const QByteArray &)> &dansLeLexique);

// Les mots dans l'ordre du remplissage : les préférés, les neutres, puis les évités, chaque sorte dans
// l'ordre donné ; les bannis ôtés, sauf « avecBannis » (ils viennent alors en dernier).
QStringList SelonLesNotes(const QStringList &mots, const CarteNotes &notes, bool avecBannis);

// Donne la note au mot dans le fichier « nomFichier » du dossier, sous le verrou des écrivains du dossier,
// attendu au plus « attenteMs » : relecture, changement, remplacement d'un seul coup. Vide si c'est fait,
// sinon la raison ; les lignes mal faites du fichier y restent telles quelles. Le fichier des notes
// partagées est au groupe (0664, groupe du dossier), et son dossier doit exister ; tout autre est à
// l'utilisateur seul (son umask, son dossier créé au besoin, refusé s'il est à un autre uid).
QString Noter(const QString &dossier, const QString &nomFichier, const QByteArray &mot, Note note,
              int attenteMs);

// Les notes rangées comme l'index : pour chaque longueur, un bit par mot du bloc dans chacun des trois
// ensembles. Les mots évités par défaut (« evitesParDefaut », mêmes rangs) le restent sauf note contraire.
struct NotesIndex {
    struct Longueur {
        std::vector<std::uint64_t> preferes, evites, bannis;
        bool aPreferes = false, aEvites = false;
    };
    std::vector<Longueur> longueurs; // rang = longueur
    bool vide = true;                // aucun mot n'a de note : le remplissage n'a rien à ordonner

    const Longueur *de(int longueur) const
    {
        return longueur >= 0 && std::size_t(longueur) < longueurs.size() ? &longueurs[std::size_t(longueur)]
                                                                         : nullptr;
    }
    Note note(int longueur, int rang) const;
};
using EnsemblesParLongueur = std::vector<std::vector<std::uint64_t>>;
NotesIndex RangerLesNotes(const IndexLexique &index, const CarteNotes &notes,
                          const EnsemblesParLongueur &evitesParDefaut = {});

// Le rang du mot dans son bloc (le lexique est rangé par ordre alphabétique dans chaque longueur), -1 s'il
// n'y est pas.
int RangDuMot(const IndexLexique &index, QByteArrayView mot);
