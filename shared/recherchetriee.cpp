#include "recherchetriee.h"

#include "lignelexique.h"

#include <QFile>
#include <cstring>
#include <sys/mman.h>
#include <unistd.h>

namespace {
enum class Issue { Trouve, Absent, Desordre, Illisible };

// Une fenêtre plus petite que ceci se lit ligne à ligne : quelques pages de toute façon chargées.
constexpr qsizetype FenetreLue = 4096;

// Une ligne du fichier projeté : [debut, fin) sans sa fin de ligne, et la place de la suivante.
struct LigneProjetee {
    qsizetype debut = 0;
    qsizetype suivante = 0;
    std::int32_t nombre = 0;
    QByteArrayView mot;
};

// L'ordre du lexique entre une ligne et le mot cherché (de longueur « nombre ») : −1, 0 ou 1.
int Comparer(std::int32_t nombre1, QByteArrayView mot1, std::int32_t nombre2, QByteArrayView mot2)
{
    if (nombre1 != nombre2)
        return nombre1 > nombre2 ? -1 : 1;
    const qsizetype commun = std::min(mot1.size(), mot2.size());
    const int c = commun > 0 ? std::memcmp(mot1.data(), mot2.data(), size_t(commun)) : 0;
    if (c != 0)
        return c < 0 ? -1 : 1;
    return mot1.size() < mot2.size() ? -1 : (mot1.size() > mot2.size() ? 1 : 0);
}

int Comparer(const LigneProjetee &a, const LigneProjetee &b)
{
    return Comparer(a.nombre, a.mot, b.nombre, b.mot);
}

class Projection {
public:
    Projection(const char *octets, qsizetype taille)
        : octets_(octets)
        , taille_(taille)
    {
    }
    qsizetype taille() const { return taille_; }
    // Le début de la première ligne qui commence à « position » ou après.
    qsizetype debutDeLigneDes(qsizetype position) const
    {
        if (position <= 0)
            return 0;
        const void *saut = std::memchr(octets_ + position - 1, '\n', size_t(taille_ - position + 1));
        return saut ? static_cast<const char *>(saut) - octets_ + 1 : taille_;
    }
    char octet(qsizetype position) const { return octets_[position]; }
    // Le début de la ligne où se trouverait l'octet « position » : juste après le saut de ligne qui le
    // précède.
    qsizetype debutDeLaLigne(qsizetype position) const
    {
        const void *saut = position > 0 ? ::memrchr(octets_, '\n', size_t(position)) : nullptr;
        return saut ? static_cast<const char *>(saut) - octets_ + 1 : 0;
    }
    // Faux quand le nombre ne se lit pas : la lecture entière dira l'erreur à sa place.
    bool lire(qsizetype debut, LigneProjetee &ligne) const
    {
        const void *saut = std::memchr(octets_ + debut, '\n', size_t(taille_ - debut));
        const qsizetype finBrute = saut ? static_cast<const char *>(saut) - octets_ : taille_;
        qsizetype fin = finBrute;
        if (fin > debut && octets_[fin - 1] == '\r')
            --fin;
        const QByteArrayView texte(octets_ + debut, fin - debut);
        ligne.debut = debut;
        ligne.suivante = saut ? finBrute + 1 : taille_;
        if (!LireLongueur(texte, ligne.nombre))
            return false;
        ligne.mot = IsolerMot(texte);
        return true;
    }

    // Les lignes qui commencent dans [debut, fin), chacune après la précédente : Absent quand elles le sont
    // (il y en a au moins une), avec la première et la dernière.
    Issue verifierOrdre(qsizetype debut, qsizetype fin, LigneProjetee &premiere,
                        LigneProjetee &derniere) const
    {
        LigneProjetee ligne;
        bool une = false;
        for (qsizetype d = debut; d < fin && d < taille_; d = ligne.suivante) {
            if (!lire(d, ligne))
                return Issue::Illisible;
            if (une && Comparer(ligne, derniere) < 0)
                return Issue::Desordre;
            if (!une)
                premiere = ligne;
            derniere = ligne;
            une = true;
        }
        return une ? Issue::Absent : Issue::Illisible;
    }

private:
    const char *octets_;
    qsizetype taille_;
};

// Les premières et les dernières lignes, dans l'ordre l'une après l'autre, et la première avant la dernière :
// des mots ajoutés à la main en tête ou en fin de fichier sont le désordre le plus courant. Absent quand
// tout y est en ordre.
Issue BordsEnOrdre(const Projection &p)
{
    LigneProjetee premiere, derniere, premiereDeLaFin;
    if (const Issue bord = p.verifierOrdre(0, std::min(p.taille(), FenetreLue), premiere, derniere);
        bord != Issue::Absent)
        return bord;
    if (const Issue bord = p.verifierOrdre(p.debutDeLaLigne(std::max<qsizetype>(0, p.taille() - FenetreLue)),
                                           p.taille(), premiereDeLaFin, derniere);
        bord != Issue::Absent)
        return bord;
    return Comparer(premiere, derniere) > 0 ? Issue::Desordre : Issue::Absent;
}

// La place de la ligne (nombre, mot), ou de la première qui vient après elle : « place » est le début de
// cette ligne (la taille du fichier quand aucune ne vient après).
Issue Dichotomie(const Projection &p, std::int32_t nombre, QByteArrayView mot, qsizetype &place)
{
    LigneProjetee ligne;
    // Invariant : les lignes qui commencent avant « bas » viennent avant le mot, celles qui commencent à
    // « haut » ou après viennent après ; « borneBasse » et « borneHaute » les encadrent.
    qsizetype bas = 0, haut = p.taille();
    LigneProjetee borneBasse, borneHaute;
    bool aBorneBasse = false, aBorneHaute = false;
    while (haut - bas > FenetreLue) {
        const qsizetype debut = p.debutDeLigneDes(bas + (haut - bas) / 2);
        if (debut >= haut)
            break;
        if (!p.lire(debut, ligne))
            return Issue::Illisible;
        if ((aBorneBasse && Comparer(ligne, borneBasse) < 0) ||
            (aBorneHaute && Comparer(ligne, borneHaute) > 0))
            return Issue::Desordre;
        const int c = Comparer(ligne.nombre, ligne.mot, nombre, mot);
        if (c == 0) {
            place = debut;
            return Issue::Trouve;
        }
        if (c < 0) {
            bas = ligne.suivante;
            borneBasse = ligne;
            aBorneBasse = true;
        } else {
            haut = debut;
            borneHaute = ligne;
            aBorneHaute = true;
        }
    }
    // La fenêtre restante, ligne à ligne, chacune après la précédente.
    LigneProjetee precedente = borneBasse;
    bool aPrecedente = aBorneBasse;
    for (qsizetype debut = bas; debut < haut && debut < p.taille(); debut = ligne.suivante) {
        if (!p.lire(debut, ligne))
            return Issue::Illisible;
        if ((aPrecedente && Comparer(ligne, precedente) < 0) ||
            (aBorneHaute && Comparer(ligne, borneHaute) > 0))
            return Issue::Desordre;
        const int c = Comparer(ligne.nombre, ligne.mot, nombre, mot);
        if (c >= 0) {
            place = debut;
            return c == 0 ? Issue::Trouve : Issue::Absent;
        }
        precedente = ligne;
        aPrecedente = true;
    }
    place = std::min(haut, p.taille());
    return Issue::Absent;
}
} // namespace

ReponseRecherche ChercherDansLeBloc(QFile &lexique, QByteArrayView mot)
{
    ReponseRecherche reponse;
    lexique.seek(0);
    reponse.erreur = LireBloc(lexique, std::int32_t(mot.size()), [&](QByteArrayView lu) {
        reponse.trouve = lu == mot;
        return !reponse.trouve;
    });
    if (reponse.erreur.existe())
        reponse.trouve = false;
    return reponse;
}

ReponseRecherche ChercherEnLisantTout(QFile &lexique, QByteArrayView mot)
{
    ReponseRecherche reponse;
    lexique.seek(0);
    LecteurLignes lecteur(lexique);
    QByteArrayView ligne;
    const std::int32_t longueur = std::int32_t(mot.size());
    while (!reponse.trouve && lecteur.suivante(ligne)) {
        std::int32_t nombre = 0;
        if (!LireLongueur(ligne, nombre)) {
            reponse.erreur = NombreIllisible(lecteur.numero(), ligne);
            return reponse;
        }
        reponse.trouve = nombre == longueur && IsolerMot(ligne) == mot;
    }
    if (!reponse.trouve)
        reponse.erreur = lecteur.erreur();
    return reponse;
}

LexiqueProjete::LexiqueProjete(QFile &lexique)
    : lexique_(lexique)
    , taille_(lexique.size())
{
    octets_ = taille_ > 0 ? lexique.map(0, taille_) : nullptr;
    // Une dichotomie touche une page ici et là : sans lecture anticipée, seules ces pages entrent en mémoire.
    if (octets_)
        ::madvise(octets_, size_t(taille_), MADV_RANDOM);
}

LexiqueProjete::~LexiqueProjete()
{
    if (octets_)
        lexique_.unmap(octets_);
}

LexiqueProjete::Etat LexiqueProjete::etat()
{
    if (etat_ == Etat::AVerifier) {
        if (taille_ > 0 && !octets_)
            etat_ = Etat::Illisible;
        else if (taille_ == 0)
            etat_ = Etat::Trie;
        else
            switch (BordsEnOrdre(Projection(reinterpret_cast<const char *>(octets_), taille_))) {
            case Issue::Desordre: etat_ = Etat::Desordre; break;
            case Issue::Illisible: etat_ = Etat::Illisible; break;
            default: etat_ = Etat::Trie; break;
            }
    }
    return etat_;
}

LexiqueProjete::Etat LexiqueProjete::situer(std::int32_t nombre, QByteArrayView mot, qsizetype &place,
                                            bool &trouve)
{
    if (etat() != Etat::Trie)
        return etat_;
    place = 0;
    trouve = false;
    if (taille_ == 0)
        return etat_;
    switch (Dichotomie(Projection(reinterpret_cast<const char *>(octets_), taille_), nombre, mot, place)) {
    case Issue::Trouve: trouve = true; break;
    case Issue::Desordre: etat_ = Etat::Desordre; break;
    case Issue::Illisible: etat_ = Etat::Illisible; break;
    case Issue::Absent: break;
    }
    return etat_;
}

LexiqueProjete::Etat LexiqueProjete::bloc(std::int32_t longueur, QByteArrayView &octets)
{
    qsizetype debut = 0, fin = 0;
    bool trouve = false;
    if (situer(longueur, {}, debut, trouve) != Etat::Trie ||
        situer(longueur - 1, {}, fin, trouve) != Etat::Trie)
        return etat_;
    octets =
        QByteArrayView(reinterpret_cast<const char *>(octets_) + debut, std::max<qsizetype>(0, fin - debut));
    return etat_;
}

ReponseRecherche ChercherDansLeLexique(QFile &lexique, QByteArrayView mot)
{
    LexiqueProjete projete(lexique);
    qsizetype place = 0;
    ReponseRecherche reponse;
    switch (projete.situer(std::int32_t(mot.size()), mot, place, reponse.trouve)) {
    case LexiqueProjete::Etat::Trie:
    case LexiqueProjete::Etat::AVerifier: return reponse;
    case LexiqueProjete::Etat::Illisible: return ChercherDansLeBloc(lexique, mot);
    case LexiqueProjete::Etat::Desordre: break;
    }
    reponse = ChercherEnLisantTout(lexique, mot);
    reponse.desordre = true;
    return reponse;
}
