#include "lexiquetrie.h"

#include "lignebrute.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {
enum class Issue { Trouve, Absent, Desordre, Illisible };

// Une fenêtre plus petite que ceci se lit ligne à ligne : une ou deux lectures de toute façon.
constexpr std::int64_t FenetreLue = 4096;

// Une ligne lue : son texte (sans fin de ligne), copié, sa place et celle de la suivante.
struct LigneLue {
    std::int64_t debut = 0;
    std::int64_t suivante = 0;
    std::int32_t nombre = 0;
    std::string texte;
    std::int64_t debutMot = 0;
    std::string_view mot() const { return std::string_view(texte).substr(size_t(debutMot)); }
};

// L'ordre du lexique entre une ligne et le mot cherché (de longueur « nombre ») : −1, 0 ou 1.
int Comparer(std::int32_t nombre1, std::string_view mot1, std::int32_t nombre2, std::string_view mot2)
{
    if (nombre1 != nombre2)
        return nombre1 > nombre2 ? -1 : 1;
    const size_t commun = std::min(mot1.size(), mot2.size());
    const int c = commun > 0 ? std::memcmp(mot1.data(), mot2.data(), commun) : 0;
    if (c != 0)
        return c < 0 ? -1 : 1;
    return mot1.size() < mot2.size() ? -1 : (mot1.size() > mot2.size() ? 1 : 0);
}

int Comparer(const LigneLue &a, const LigneLue &b)
{
    return Comparer(a.nombre, a.mot(), b.nombre, b.mot());
}

// Les « n » octets du fichier à partir de « place », en entier ; faux sur une erreur ou une fin trop tôt (un
// fichier qui a rapetissé).
bool LireALaPlace(int descripteur, char *cible, std::int64_t n, std::int64_t place)
{
    for (std::int64_t lu = 0; lu < n;) {
        const ssize_t r = ::pread(descripteur, cible + lu, size_t(n - lu), off_t(place + lu));
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0)
            return false;
        lu += r;
    }
    return true;
}

// Le fichier lu par morceaux à la place voulue (pread), une fenêtre gardée : ni projection en mémoire (qui
// compterait dans la mémoire du processus les grandes pages du cache et ferait tomber le processus si le
// fichier rapetissait sous lui), ni lecture du fichier entier. Une ligne plus longue que LigneMax n'est pas
// une ligne du lexique : la lecture d'avant s'en charge.
class LecturePositionnee {
public:
    static constexpr std::int64_t Fenetre = 8192;
    static constexpr std::int64_t LigneMax = 1 << 16;

    LecturePositionnee(int descripteur, std::int64_t taille)
        : descripteur_(descripteur)
        , taille_(taille)
    {
    }
    std::int64_t taille() const { return taille_; }
    bool enErreur() const { return erreur_; }

    // Les octets [debut, debut + n) du fichier, à la fin près ; vide sur une erreur (notée).
    std::string_view octets(std::int64_t debut, std::int64_t n) const
    {
        n = std::min(n, taille_ - debut);
        if (n <= 0)
            return {};
        if (debut >= debutFenetre_ && debut + n <= debutFenetre_ + std::int64_t(fenetre_.size()))
            return std::string_view(fenetre_).substr(size_t(debut - debutFenetre_), size_t(n));
        fenetre_.resize(size_t(std::max(n, Fenetre)));
        const std::int64_t voulu = std::min(std::int64_t(fenetre_.size()), taille_ - debut);
        if (!LireALaPlace(descripteur_, fenetre_.data(), voulu, debut)) {
            erreur_ = true;
            debutFenetre_ = -1;
            return {};
        }
        fenetre_.resize(size_t(voulu));
        debutFenetre_ = debut;
        return std::string_view(fenetre_).substr(0, size_t(n));
    }

    // Le début de la première ligne qui commence à « position » ou après ; -1 sur une erreur.
    std::int64_t debutDeLigneDes(std::int64_t position) const
    {
        if (position <= 0)
            return 0;
        for (std::int64_t depuis = position - 1; depuis < taille_; depuis += Fenetre) {
            const std::string_view morceau = octets(depuis, Fenetre);
            if (morceau.empty())
                return -1;
            if (const size_t saut = morceau.find('\n'); saut != std::string_view::npos)
                return depuis + std::int64_t(saut) + 1;
            if (depuis - position > LigneMax)
                return -1;
        }
        return taille_;
    }
    char octet(std::int64_t position) const
    {
        const std::string_view o = octets(position, 1);
        return o.empty() ? '\0' : o.front();
    }
    // Le début de la ligne où se trouverait l'octet « position » : juste après le saut de ligne qui le
    // précède ; -1 sur une erreur ou une ligne trop longue.
    std::int64_t debutDeLaLigne(std::int64_t position) const
    {
        for (std::int64_t fin = position; fin > 0;) {
            const std::int64_t debut = std::max<std::int64_t>(0, fin - Fenetre);
            const std::string_view morceau = octets(debut, fin - debut);
            if (morceau.empty())
                return -1;
            if (const size_t saut = morceau.rfind('\n'); saut != std::string_view::npos)
                return debut + std::int64_t(saut) + 1;
            if (position - debut > LigneMax)
                return -1;
            fin = debut;
        }
        return 0;
    }
    // Faux quand le nombre ne se lit pas, la ligne est trop longue ou la lecture échoue : la lecture d'avant
    // dira l'erreur à sa place.
    bool lire(std::int64_t debut, LigneLue &ligne) const
    {
        std::int64_t finBrute = -1;
        for (std::int64_t n = 256; finBrute < 0; n *= 4) {
            const std::string_view morceau = octets(debut, n);
            if (morceau.empty() && debut < taille_)
                return false;
            if (const size_t saut = morceau.find('\n'); saut != std::string_view::npos)
                finBrute = debut + std::int64_t(saut);
            else if (debut + std::int64_t(morceau.size()) >= taille_)
                finBrute = taille_;
            else if (n > LigneMax)
                return false;
        }
        std::int64_t fin = finBrute;
        const std::string_view brut = octets(debut, finBrute - debut);
        if (std::int64_t(brut.size()) != finBrute - debut)
            return false;
        if (fin > debut && brut.back() == '\r')
            --fin;
        ligne.texte = std::string(brut.substr(0, size_t(fin - debut)));
        ligne.debut = debut;
        ligne.suivante = finBrute < taille_ ? finBrute + 1 : taille_;
        if (!LireLongueurBrute(ligne.texte, ligne.nombre))
            return false;
        ligne.debutMot = IsolerMotBrut(ligne.texte).data() - ligne.texte.data();
        return true;
    }

    // Les lignes qui commencent dans [debut, fin), chacune après la précédente : Absent quand elles le sont
    // (il y en a au moins une), avec la première et la dernière.
    Issue verifierOrdre(std::int64_t debut, std::int64_t fin, LigneLue &premiere, LigneLue &derniere) const
    {
        LigneLue ligne;
        bool une = false;
        for (std::int64_t d = debut; d < fin && d < taille_; d = ligne.suivante) {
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
    int descripteur_;
    std::int64_t taille_;

public:
    int descripteur() const { return descripteur_; }

private:
    mutable std::string fenetre_;
    mutable std::int64_t debutFenetre_ = -1;
    mutable bool erreur_ = false;
};

// Les premières et les dernières lignes, dans l'ordre l'une après l'autre, et la première avant la dernière :
// des mots ajoutés à la main en tête ou en fin de fichier sont le désordre le plus courant. Absent quand
// tout y est en ordre.
Issue BordsEnOrdre(const LecturePositionnee &p)
{
    LigneLue premiere, derniere, premiereDeLaFin;
    if (const Issue bord = p.verifierOrdre(0, std::min(p.taille(), FenetreLue), premiere, derniere);
        bord != Issue::Absent)
        return bord;
    const std::int64_t debutDeLaFin = p.debutDeLaLigne(std::max<std::int64_t>(0, p.taille() - FenetreLue));
    if (debutDeLaFin < 0)
        return Issue::Illisible;
    if (const Issue bord = p.verifierOrdre(debutDeLaFin, p.taille(), premiereDeLaFin, derniere);
        bord != Issue::Absent)
        return bord;
    return Comparer(premiere, derniere) > 0 ? Issue::Desordre : Issue::Absent;
}

// La place de la ligne (nombre, mot), ou de la première qui vient après elle : « place » est le début de
// cette ligne (la taille du fichier quand aucune ne vient après).
Issue Dichotomie(const LecturePositionnee &p, std::int32_t nombre, std::string_view mot, std::int64_t &place)
{
    LigneLue ligne;
    // Invariant : les lignes qui commencent avant « bas » viennent avant le mot, celles qui commencent à
    // « haut » ou après viennent après ; « borneBasse » et « borneHaute » les encadrent.
    std::int64_t bas = 0, haut = p.taille();
    LigneLue borneBasse, borneHaute;
    bool aBorneBasse = false, aBorneHaute = false;
    while (haut - bas > FenetreLue) {
        const std::int64_t debut = p.debutDeLigneDes(bas + (haut - bas) / 2);
        if (debut < 0)
            return Issue::Illisible;
        if (debut >= haut)
            break;
        if (!p.lire(debut, ligne))
            return Issue::Illisible;
        if ((aBorneBasse && Comparer(ligne, borneBasse) < 0) ||
            (aBorneHaute && Comparer(ligne, borneHaute) > 0))
            return Issue::Desordre;
        const int c = Comparer(ligne.nombre, ligne.mot(), nombre, mot);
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
    LigneLue precedente = borneBasse;
    bool aPrecedente = aBorneBasse;
    for (std::int64_t debut = bas; debut < haut && debut < p.taille(); debut = ligne.suivante) {
        if (!p.lire(debut, ligne))
            return Issue::Illisible;
        if ((aPrecedente && Comparer(ligne, precedente) < 0) ||
            (aBorneHaute && Comparer(ligne, borneHaute) > 0))
            return Issue::Desordre;
        const int c = Comparer(ligne.nombre, ligne.mot(), nombre, mot);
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

struct LexiqueTrie::Lecture : LecturePositionnee {
    using LecturePositionnee::LecturePositionnee;
};

LexiqueTrie::LexiqueTrie(int descripteur, std::int64_t taille)
    : lecture_(std::make_unique<Lecture>(descripteur, taille))
{
    if (descripteur < 0)
        etat_ = Etat::Illisible;
}

LexiqueTrie::~LexiqueTrie() = default;

LexiqueTrie::Etat LexiqueTrie::etat()
{
    if (etat_ == Etat::AVerifier) {
        if (lecture_->taille() == 0)
            etat_ = Etat::Trie;
        else
            switch (BordsEnOrdre(*lecture_)) {
            case Issue::Desordre: etat_ = Etat::Desordre; break;
            case Issue::Illisible: etat_ = Etat::Illisible; break;
            default: etat_ = Etat::Trie; break;
            }
    }
    return etat_;
}

LexiqueTrie::Etat LexiqueTrie::situer(std::int32_t nombre, std::string_view mot, std::int64_t &place,
                                      bool &trouve)
{
    if (etat() != Etat::Trie)
        return etat_;
    place = 0;
    trouve = false;
    if (lecture_->taille() == 0)
        return etat_;
    switch (Dichotomie(*lecture_, nombre, mot, place)) {
    case Issue::Trouve: trouve = true; break;
    case Issue::Desordre: etat_ = Etat::Desordre; break;
    case Issue::Illisible: etat_ = Etat::Illisible; break;
    case Issue::Absent: break;
    }
    return etat_;
}

LexiqueTrie::Etat LexiqueTrie::bloc(std::int32_t longueur, std::int64_t &debut, std::int64_t &fin)
{
    bool trouve = false;
    debut = fin = 0;
    if (situer(longueur, {}, debut, trouve) == Etat::Trie &&
        situer(longueur - 1, {}, fin, trouve) == Etat::Trie)
        fin = std::max(debut, fin);
    return etat_;
}

bool LexiqueTrie::lireParMorceaux(std::int64_t debut, std::int64_t fin,
                                  const std::function<bool(std::string_view)> &traiter)
{
    // Des morceaux de lignes entières : ce qui suit le dernier saut de ligne d'un morceau ouvre le suivant.
    constexpr std::int64_t Morceau = 1 << 16;
    std::string tampon;
    for (std::int64_t place = debut; place < fin;) {
        const std::int64_t n = std::min(Morceau, fin - place);
        tampon.resize(size_t(n));
        if (!LireALaPlace(lecture_->descripteur(), tampon.data(), n, place))
            return false;
        const size_t saut = tampon.rfind('\n');
        std::int64_t entier = saut == std::string::npos ? 0 : std::int64_t(saut) + 1;
        if (place + n >= fin)
            entier = n;
        if (entier == 0)
            return false; // une ligne plus longue qu'un morceau n'est pas une ligne du lexique
        if (!traiter(std::string_view(tampon).substr(0, size_t(entier))))
            return false;
        place += entier;
    }
    return true;
}
