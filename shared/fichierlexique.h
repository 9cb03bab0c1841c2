#pragma once

#include "lignelexique.h"
#include "sansqt/lignebrute.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <cstring>
#include <functional>

class QFile;
class QFileDevice;
class QIODevice;

// Les fichiers du lexique, dans le dossier commun.
QString CheminLexique(const QString &dossierCommun);    // MotsCroisés.txt
QString CheminTemporaire(const QString &dossierCommun); // MotsCroisés.tmp
QString CheminJournal(const QString &dossierCommun);    // MotsCroisés.log

// Ce qu'une lecture a trouvé de travers : la ligne en cause (0 si aucune) et la raison.
struct ErreurLecture {
    qint64 ligne = 0;
    QString raison;
    bool existe() const { return !raison.isEmpty(); }
    QString texte() const;
};

// Une ligne plus longue que ceci n'est pas une ligne de lexique : on s'arrête plutôt que d'épuiser la
// mémoire.
constexpr qsizetype TailleMaxLigne = 64 << 20;

// Lit un fichier ligne à ligne dans un grand tampon réutilisé : CR LF, LF seul, dernière ligne sans fin.
// Une ligne rendue reste valable jusqu'à l'appel suivant.
class LecteurLignes {
public:
    // Une ligne plus longue que « longueurMax » arrête la lecture sur une erreur qui la nomme, dès qu'elle
    // dépasse : elle n'est jamais gardée entière.
    explicit LecteurLignes(QIODevice &source, qsizetype tailleTampon = 1 << 20,
                           qsizetype longueurMax = TailleMaxLigne);
    // Faux à la fin du fichier ou sur une erreur.
    bool suivante(QByteArrayView &ligne)
    {
        for (;;) {
            const char *debut = tampon_.constData() + debut_;
            const void *saut = std::memchr(debut, '\n', size_t(fin_ - debut_));
            if (saut || (finDuFichier_ && fin_ > debut_)) {
                const char *finLigne = saut ? static_cast<const char *>(saut) : tampon_.constData() + fin_;
                qsizetype longueur = finLigne - debut;
                if (longueur > longueurMax_ + 1)
                    return tropLongue();
                precedente_ = derniere_;
                derniere_ = {debut_, longueur};
                debut_ += longueur + (saut ? 1 : 0);
                if (longueur > 0 && debut[longueur - 1] == '\r')
                    --derniere_.taille;
                ligne = QByteArrayView(debut, derniere_.taille);
                ++numero_;
                return true;
            }
            if (finDuFichier_ || !remplir())
                return false;
        }
    }
    qint64 numero() const { return numero_; }
    const ErreurLecture &erreur() const { return erreur_; }
    qint64 octetsLus() const { return octetsLus_; }
    // La ligne rendue avant la dernière, toujours valable : comparer deux lignes voisines ne copie rien.
    QByteArrayView precedente() const
    {
        return QByteArrayView(tampon_.constData() + precedente_.debut, precedente_.taille);
    }

private:
    bool remplir();
    bool tropLongue();

    struct Place {
        qsizetype debut = 0;
        qsizetype taille = 0;
    };
    Place derniere_, precedente_;

    QIODevice &source_;
    QByteArray tampon_;
    qsizetype debut_ = 0;
    qsizetype fin_ = 0;
    bool finDuFichier_ = false;
    qint64 numero_ = 0;
    qint64 octetsLus_ = 0;
    ErreurLecture erreur_;
    qsizetype longueurMax_;
};

// La marque d'ordre des octets UTF-8 qui ouvre parfois un fichier n'appartient pas à sa première ligne.
inline QByteArrayView SansMarqueDOrdre(QByteArrayView ligne)
{
    return ligne.startsWith("\xEF\xBB\xBF") ? ligne.sliced(3) : ligne;
}

// Le nombre en tête d'une ligne (voir LireLongueurBrute).
inline bool LireLongueur(QByteArrayView ligne, std::int32_t &nombre)
{
    return LireLongueurBrute(std::string_view(ligne.data(), size_t(ligne.size())), nombre);
}

// La ligne « numero » commence par autre chose qu'un nombre suivi d'une tabulation.
inline ErreurLecture NombreIllisible(qint64 numero, QByteArrayView ligne)
{
    return {numero, QStringLiteral("« %1 » : le nombre avant la tabulation n'est pas un entier.")
                        .arg(ApercuLigne(ligne))};
}

// Les lignes dont le mot ne s'accorde pas à son nombre (MotAccordeBrut), écartées d'une lecture : les
// premières sont gardées avec leur numéro pour être dites, les autres seulement comptées.
class LignesEcartees {
public:
    static constexpr int Gardees = 5;
    // Vrai quand la ligne s'accorde ; sinon elle est notée et faux.
    bool accorde(qint64 numero, QByteArrayView ligne, std::int32_t nombre, QByteArrayView mot)
    {
        if (MotAccordeBrut(std::string_view(mot.data(), size_t(mot.size())), nombre))
            return true;
        noter(numero, ligne, nombre, mot);
        return false;
    }
    void noter(qint64 numero, QByteArrayView ligne, std::int32_t nombre, QByteArrayView mot);
    qint64 nombre() const { return nombre_; }
    bool vide() const { return nombre_ == 0; }
    // Une phrase par ligne gardée, puis le compte des autres : « ligne 3 : « 5<TAB>LATINZ » : … ».
    QStringList textes() const;

private:
    qint64 nombre_ = 0;
    QStringList premieres_;
};

// Parcourt le bloc des mots d'une longueur : « traiter(mot) » pour chacun, tant qu'il rend vrai.
// La lecture s'arrête à la première ligne d'une autre longueur après le bloc. Avec « ecartees », une ligne
// dont le mot ne s'accorde pas à son nombre y est notée et n'est pas traitée ; sans lui, elle l'est (l'aide
// du lexique la montre).
template <class Traiter>
ErreurLecture LireBloc(QIODevice &lexique, std::int32_t longueur, Traiter &&traiter,
                       qsizetype longueurMaxLigne = TailleMaxLigne, LignesEcartees *ecartees = nullptr)
{
    LecteurLignes lecteur(lexique, 1 << 20, longueurMaxLigne);
    QByteArrayView ligne;
    bool dansLeBloc = false;
    while (lecteur.suivante(ligne)) {
        std::int32_t nombre = 0;
        if (!LireLongueur(ligne, nombre))
            return NombreIllisible(lecteur.numero(), ligne);
        if (nombre == longueur) {
            dansLeBloc = true;
            const QByteArrayView mot = IsolerMot(ligne);
            if (ecartees && !ecartees->accorde(lecteur.numero(), ligne, nombre, mot))
                continue;
            if (!traiter(mot))
                return {};
        } else if (dansLeBloc) {
            return {};
        }
    }
    return lecteur.erreur();
}

// Écrit des lignes finies par CR LF dans un grand tampon, vidé par paquets : pas d'allocation par ligne.
class TamponSortie {
public:
    explicit TamponSortie(QIODevice &sortie, qsizetype taille = 1 << 20);
    // Une ligne faite de « texte » puis de « suite ».
    void ligne(QByteArrayView texte, QByteArrayView suite = {})
    {
        const qsizetype n = texte.size() + suite.size();
        if (plein_ + n + 2 > tampon_.size())
            vider(n + 2);
        char *p = tampon_.data() + plein_;
        if (!texte.isEmpty())
            std::memcpy(p, texte.data(), size_t(texte.size()));
        if (!suite.isEmpty())
            std::memcpy(p + texte.size(), suite.data(), size_t(suite.size()));
        p[n] = '\r';
        p[n + 1] = '\n';
        plein_ += n + 2;
    }
    // Vrai quand tout a été écrit.
    bool terminer();

private:
    void vider(qsizetype besoin);

    QIODevice &sortie_;
    QByteArray tampon_;
    qsizetype plein_ = 0;
    bool ok_ = true;
};

// La raison d'un échec d'écriture dans ce fichier. Une écriture écourtée (disque plein, taille limitée) ne
// laisse pas toujours d'erreur au fichier : elle est alors dite telle quelle plutôt qu'« erreur inconnue ».
QString RaisonEcriture(const QFileDevice &fichier);

// Ouvre le lexique en lecture (un fichier ordinaire seul, sans suivre de lien) ; la raison de l'échec sinon.
bool OuvrirLexique(QFile &fichier, const QString &dossierCommun, QString &raison);

// Remplace « cible » sans jamais la laisser manquer : le nouveau contenu est écrit en entier dans
// « temporaire », créé à neuf sans suivre de lien, en 0664, mis sur le disque et fermé, puis un seul
// renommage le met à la place de l'ancien. Dans le dossier commun, à n'appeler que verrou tenu.
// « ecrire » rend faux pour renoncer. Renvoie la raison de l'échec, vide si tout s'est bien passé ;
// en cas d'échec, la cible est intacte et le fichier temporaire supprimé.
// « avantLaMiseEnPlace », quand il est donné, passe une fois le nouveau contenu complet et fermé,
// juste avant le renommage ; s'il rend faux (avec sa raison), rien n'est remplacé.
// Le nouveau fichier reprend les droits et le groupe de l'ancien (ceux qu'un administrateur a choisis) ;
// « groupeEcrit » (le journal, que chacun allonge en place ; les notes partagées) : le nouveau est au groupe
// du dossier et au moins en 0664, quels qu'aient été le groupe et les droits de l'ancien.
QString RemplacerFichier(const QString &cible, const QString &temporaire,
                         const std::function<bool(QIODevice &)> &ecrire,
                         const std::function<bool(QString &)> &avantLaMiseEnPlace = {},
                         bool groupeEcrit = false);
// De même pour un fichier d'un dossier de l'utilisateur : le nouveau est créé avec son umask, et une cible
// qu'un autre uid possède est refusée avec la raison.
QString RemplacerFichierPrive(const QString &cible, const QString &temporaire,
                              const std::function<bool(QIODevice &)> &ecrire);
