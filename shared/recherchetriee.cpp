#include "recherchetriee.h"

#include "lignelexique.h"

#include <QFile>
#include <cstring>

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

Issue Dichotomie(const Projection &p, QByteArrayView mot)
{
    const std::int32_t longueur = std::int32_t(mot.size());
    LigneProjetee premiere, derniere, ligne;
    if (p.taille() == 0)
        return Issue::Absent;
    // Les premières et les dernières lignes, dans l'ordre l'une après l'autre : des mots ajoutés à la main
    // en tête ou en fin de fichier sont le désordre le plus courant.
    if (const Issue bord = p.verifierOrdre(0, std::min(p.taille(), FenetreLue), premiere, derniere);
        bord != Issue::Absent)
        return bord;
    LigneProjetee premiereDeLaFin;
    if (const Issue bord = p.verifierOrdre(p.debutDeLaLigne(std::max<qsizetype>(0, p.taille() - FenetreLue)),
                                           p.taille(), premiereDeLaFin, derniere);
        bord != Issue::Absent)
        return bord;
    if (Comparer(premiere, derniere) > 0)
        return Issue::Desordre;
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
        const int c = Comparer(ligne.nombre, ligne.mot, longueur, mot);
        if (c == 0)
            return Issue::Trouve;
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
        const int c = Comparer(ligne.nombre, ligne.mot, longueur, mot);
        if (c == 0)
            return Issue::Trouve;
        if (c > 0)
            return Issue::Absent;
        precedente = ligne;
        aPrecedente = true;
    }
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
            reponse.erreur = {lecteur.numero(),
                              QStringLiteral("« %1 » : le nombre avant la tabulation n'est pas un entier.")
                                  .arg(ApercuLigne(ligne))};
            return reponse;
        }
        reponse.trouve = nombre == longueur && IsolerMot(ligne) == mot;
    }
    if (!reponse.trouve)
        reponse.erreur = lecteur.erreur();
    return reponse;
}

ReponseRecherche ChercherDansLeLexique(QFile &lexique, QByteArrayView mot)
{
    const qint64 taille = lexique.size();
    uchar *octets = taille > 0 ? lexique.map(0, taille) : nullptr;
    if (!octets && taille > 0)
        return ChercherDansLeBloc(lexique, mot);
    const Issue issue = Dichotomie(Projection(reinterpret_cast<const char *>(octets), taille), mot);
    if (octets)
        lexique.unmap(octets);
    if (issue == Issue::Trouve || issue == Issue::Absent) {
        ReponseRecherche reponse;
        reponse.trouve = issue == Issue::Trouve;
        return reponse;
    }
    if (issue == Issue::Illisible)
        return ChercherDansLeBloc(lexique, mot);
    ReponseRecherche reponse = ChercherEnLisantTout(lexique, mot);
    reponse.desordre = true;
    return reponse;
}
