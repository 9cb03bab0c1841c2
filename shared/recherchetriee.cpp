#include "recherchetriee.h"

#include "lignelexique.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {
enum class Issue { Trouve, Absent, Desordre, Illisible };

// Une fenêtre plus petite que ceci se lit ligne à ligne : une ou deux lectures de toute façon.
constexpr qsizetype FenetreLue = 4096;

// Une ligne lue : son texte (sans fin de ligne), copié, sa place et celle de la suivante.
struct LigneLue {
    qsizetype debut = 0;
    qsizetype suivante = 0;
    std::int32_t nombre = 0;
    QByteArray texte;
    qsizetype debutMot = 0;
    QByteArrayView mot() const { return QByteArrayView(texte).sliced(debutMot); }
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

int Comparer(const LigneLue &a, const LigneLue &b)
{
    return Comparer(a.nombre, a.mot(), b.nombre, b.mot());
}

// Les « n » octets du fichier à partir de « place », en entier ; faux sur une erreur ou une fin trop tôt (un
// fichier qui a rapetissé).
bool LireALaPlace(int descripteur, char *cible, qsizetype n, qsizetype place)
{
    for (qsizetype lu = 0; lu < n;) {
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
    static constexpr qsizetype Fenetre = 8192;
    static constexpr qsizetype LigneMax = 1 << 16;

    LecturePositionnee(int descripteur, qsizetype taille)
        : descripteur_(descripteur)
        , taille_(taille)
    {
    }
    qsizetype taille() const { return taille_; }
    bool enErreur() const { return erreur_; }

    // Les octets [debut, debut + n) du fichier, à la fin près ; vide sur une erreur (notée).
    QByteArrayView octets(qsizetype debut, qsizetype n) const
    {
        n = std::min(n, taille_ - debut);
        if (n <= 0)
            return {};
        if (debut >= debutFenetre_ && debut + n <= debutFenetre_ + fenetre_.size())
            return QByteArrayView(fenetre_).sliced(debut - debutFenetre_, n);
        fenetre_.resize(std::max(n, Fenetre));
        const qsizetype voulu = std::min(fenetre_.size(), taille_ - debut);
        if (!LireALaPlace(descripteur_, fenetre_.data(), voulu, debut)) {
            erreur_ = true;
            debutFenetre_ = -1;
            return {};
        }
        fenetre_.resize(voulu);
        debutFenetre_ = debut;
        return QByteArrayView(fenetre_).first(n);
    }

    // Le début de la première ligne qui commence à « position » ou après ; -1 sur une erreur.
    qsizetype debutDeLigneDes(qsizetype position) const
    {
        if (position <= 0)
            return 0;
        for (qsizetype depuis = position - 1; depuis < taille_; depuis += Fenetre) {
            const QByteArrayView morceau = octets(depuis, Fenetre);
            if (morceau.isEmpty())
                return -1;
            if (const qsizetype saut = morceau.indexOf('\n'); saut >= 0)
                return depuis + saut + 1;
            if (depuis - position > LigneMax)
                return -1;
        }
        return taille_;
    }
    char octet(qsizetype position) const
    {
        const QByteArrayView o = octets(position, 1);
        return o.isEmpty() ? '\0' : o.front();
    }
    // Le début de la ligne où se trouverait l'octet « position » : juste après le saut de ligne qui le
    // précède ; -1 sur une erreur ou une ligne trop longue.
    qsizetype debutDeLaLigne(qsizetype position) const
    {
        for (qsizetype fin = position; fin > 0;) {
            const qsizetype debut = std::max<qsizetype>(0, fin - Fenetre);
            const QByteArrayView morceau = octets(debut, fin - debut);
            if (morceau.isEmpty())
                return -1;
            if (const qsizetype saut = morceau.lastIndexOf('\n'); saut >= 0)
                return debut + saut + 1;
            if (position - debut > LigneMax)
                return -1;
            fin = debut;
        }
        return 0;
    }
    // Faux quand le nombre ne se lit pas, la ligne est trop longue ou la lecture échoue : la lecture d'avant
    // dira l'erreur à sa place.
    bool lire(qsizetype debut, LigneLue &ligne) const
    {
        qsizetype finBrute = -1;
        for (qsizetype n = 256; finBrute < 0; n *= 4) {
            const QByteArrayView morceau = octets(debut, n);
            if (morceau.isEmpty() && debut < taille_)
                return false;
            if (const qsizetype saut = morceau.indexOf('\n'); saut >= 0)
                finBrute = debut + saut;
            else if (debut + morceau.size() >= taille_)
                finBrute = taille_;
            else if (n > LigneMax)
                return false;
        }
        qsizetype fin = finBrute;
        const QByteArrayView brut = octets(debut, finBrute - debut);
        if (brut.size() != finBrute - debut)
            return false;
        if (fin > debut && brut.back() == '\r')
            --fin;
        ligne.texte = brut.first(fin - debut).toByteArray();
        ligne.debut = debut;
        ligne.suivante = finBrute < taille_ ? finBrute + 1 : taille_;
        if (!LireLongueur(ligne.texte, ligne.nombre))
            return false;
        ligne.debutMot = IsolerMot(ligne.texte).data() - ligne.texte.constData();
        return true;
    }

    // Les lignes qui commencent dans [debut, fin), chacune après la précédente : Absent quand elles le sont
    // (il y en a au moins une), avec la première et la dernière.
    Issue verifierOrdre(qsizetype debut, qsizetype fin, LigneLue &premiere, LigneLue &derniere) const
    {
        LigneLue ligne;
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
    int descripteur_;
    qsizetype taille_;

public:
    int descripteur() const { return descripteur_; }

private:
    mutable QByteArray fenetre_;
    mutable qsizetype debutFenetre_ = -1;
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
    const qsizetype debutDeLaFin = p.debutDeLaLigne(std::max<qsizetype>(0, p.taille() - FenetreLue));
    if (debutDeLaFin < 0)
        return Issue::Illisible;
    if (const Issue bord = p.verifierOrdre(debutDeLaFin, p.taille(), premiereDeLaFin, derniere);
        bord != Issue::Absent)
        return bord;
    return Comparer(premiere, derniere) > 0 ? Issue::Desordre : Issue::Absent;
}

// La place de la ligne (nombre, mot), ou de la première qui vient après elle : « place » est le début de
// cette ligne (la taille du fichier quand aucune ne vient après).
Issue Dichotomie(const LecturePositionnee &p, std::int32_t nombre, QByteArrayView mot, qsizetype &place)
{
    LigneLue ligne;
    // Invariant : les lignes qui commencent avant « bas » viennent avant le mot, celles qui commencent à
    // « haut » ou après viennent après ; « borneBasse » et « borneHaute » les encadrent.
    qsizetype bas = 0, haut = p.taille();
    LigneLue borneBasse, borneHaute;
    bool aBorneBasse = false, aBorneHaute = false;
    while (haut - bas > FenetreLue) {
        const qsizetype debut = p.debutDeLigneDes(bas + (haut - bas) / 2);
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
    for (qsizetype debut = bas; debut < haut && debut < p.taille(); debut = ligne.suivante) {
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

struct LexiqueTrie::Lecture : LecturePositionnee {
    using LecturePositionnee::LecturePositionnee;
};

LexiqueTrie::LexiqueTrie(QFile &lexique)
    : lecture_(std::make_unique<Lecture>(lexique.handle(), lexique.size()))
{
    if (lexique.handle() < 0)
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

LexiqueTrie::Etat LexiqueTrie::situer(std::int32_t nombre, QByteArrayView mot, qsizetype &place, bool &trouve)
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

LexiqueTrie::Etat LexiqueTrie::bloc(std::int32_t longueur, qsizetype &debut, qsizetype &fin)
{
    bool trouve = false;
    debut = fin = 0;
    if (situer(longueur, {}, debut, trouve) == Etat::Trie &&
        situer(longueur - 1, {}, fin, trouve) == Etat::Trie)
        fin = std::max(debut, fin);
    return etat_;
}

bool LexiqueTrie::lireParMorceaux(qsizetype debut, qsizetype fin,
                                  const std::function<bool(QByteArrayView)> &traiter)
{
    // Des morceaux de lignes entières : ce qui suit le dernier saut de ligne d'un morceau ouvre le suivant.
    constexpr qsizetype Morceau = 1 << 16;
    QByteArray tampon;
    for (qsizetype place = debut; place < fin;) {
        const qsizetype n = std::min(Morceau, fin - place);
        tampon.resize(n);
        if (!LireALaPlace(lecture_->descripteur(), tampon.data(), n, place))
            return false;
        qsizetype entier = tampon.lastIndexOf('\n') + 1;
        if (place + n >= fin)
            entier = n;
        if (entier == 0)
            return false; // une ligne plus longue qu'un morceau n'est pas une ligne du lexique
        if (!traiter(QByteArrayView(tampon).first(entier)))
            return false;
        place += entier;
    }
    return true;
}

ReponseRecherche ChercherDansLeLexique(QFile &lexique, QByteArrayView mot)
{
    LexiqueTrie projete(lexique);
    qsizetype place = 0;
    ReponseRecherche reponse;
    switch (projete.situer(std::int32_t(mot.size()), mot, place, reponse.trouve)) {
    case LexiqueTrie::Etat::Trie:
    case LexiqueTrie::Etat::AVerifier: return reponse;
    case LexiqueTrie::Etat::Illisible: return ChercherDansLeBloc(lexique, mot);
    case LexiqueTrie::Etat::Desordre: break;
    }
    reponse = ChercherEnLisantTout(lexique, mot);
    reponse.desordre = true;
    return reponse;
}
