#include "formesrares.h"

#include "conjugaison.h"
#include "dossiers.h"
#include "fichierlexique.h"
#include "fichierordinaire.h"
#include "fichierprive.h"
#include "normalisation.h"
#include "tableconjugaison.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool CelluleRare(int cellule)
{
    return (cellule >= 13 && cellule <= 18) || (cellule >= 37 && cellule <= 42);
}

namespace {
// Les terminaisons d'un modèle en lettres du lexique : celle de l'infinitif, puis celle de chaque cellule
// (vide quand la cellule n'a pas de forme).
struct Terminaisons {
    QByteArray infinitif;
    std::array<QByteArray, NbCellules> cellules;
    // Les cellules courantes qui ont une forme, les terminaisons les moins partagées d'abord : un modèle qui
    // ne va pas au verbe échoue dès les premières.
    std::vector<int> ordre;
    bool operator==(const Terminaisons &autre) const
    {
        return infinitif == autre.infinitif && cellules == autre.cellules;
    }
};

std::vector<Terminaisons> TerminaisonsDesModeles()
{
    std::vector<Terminaisons> toutes;
    for (int m = PremierModele; m <= DernierModele; ++m) {
        const QString verbe = QString::fromUtf8(VerbeDuModele[std::size_t(m - PremierModele)]);
        const QByteArray infinitif = Majusculer(verbe);
        std::array<QByteArray, NbCellules> formes;
        qsizetype commun = infinitif.size();
        for (int c = 1; c < NbCellules; ++c) {
            formes[std::size_t(c)] = FormeNormalisee(verbe, m, c);
            const QByteArray &f = formes[std::size_t(c)];
            if (f.isEmpty())
                continue;
            qsizetype k = 0;
            while (k < commun && k < f.size() && f[k] == infinitif[k])
                ++k;
            commun = k;
        }
        Terminaisons t;
        t.infinitif = infinitif.mid(commun);
        for (int c = 1; c < NbCellules; ++c)
            if (!formes[std::size_t(c)].isEmpty())
                t.cellules[std::size_t(c)] = formes[std::size_t(c)].mid(commun);
        // Un infinitif sans terminaison propre (le verbe entier change) ne se reconnaît pas à sa fin.
        if (t.infinitif.isEmpty() || std::find(toutes.begin(), toutes.end(), t) != toutes.end())
            continue;
        toutes.push_back(std::move(t));
    }
    for (Terminaisons &t : toutes) {
        std::vector<std::pair<int, int>> partages;
        for (int c = 1; c < NbCellules; ++c) {
            if (CelluleRare(c) || t.cellules[std::size_t(c)].isEmpty())
                continue;
            const int n = int(std::count_if(toutes.begin(), toutes.end(), [&](const Terminaisons &autre) {
                return autre.cellules[std::size_t(c)] == t.cellules[std::size_t(c)];
            }));
            partages.push_back({n, c});
        }
        std::stable_sort(partages.begin(), partages.end());
        for (const auto &[n, c] : partages)
            t.ordre.push_back(c);
    }
    return toutes;
}

// Le rang de chaque mot de l'index, par adressage ouvert : la recherche des formes essaie des millions de
// mots, et la dichotomie sur 329 000 mots y passait plus de la moitié du temps. Chaque case garde, avec le
// rang, le haut de l'empreinte du mot : un mot absent ne se compare presque jamais lettre à lettre.
class TableDesRangs {
public:
    explicit TableDesRangs(const IndexLexique &index)
        : index_(index)
        , cases_(IndexLexique::LongueurMax + 1)
    {
        for (int l = 1; l <= IndexLexique::LongueurMax; ++l) {
            const IndexLexique::Bloc *b = index.bloc(l);
            if (!b || b->nombre == 0)
                continue;
            std::size_t taille = 16;
            while (taille < 2 * std::size_t(b->nombre))
                taille *= 2;
            std::vector<std::uint64_t> &cases = cases_[std::size_t(l)];
            cases.assign(taille, Vide);
            for (int rang = 0; rang < b->nombre; ++rang) {
                const std::uint64_t h = Hacher(b->mot(rang));
                std::size_t k = std::size_t(h) & (taille - 1);
                while (cases[k] != Vide)
                    k = (k + 1) & (taille - 1);
                cases[k] = (h & ~std::uint64_t(0xffffffff)) | std::uint32_t(rang);
            }
        }
    }

    int rang(QByteArrayView mot) const
    {
        if (mot.size() < 1 || mot.size() > IndexLexique::LongueurMax)
            return -1;
        const std::vector<std::uint64_t> &cases = cases_[std::size_t(mot.size())];
        if (cases.empty())
            return -1;
        const IndexLexique::Bloc *b = index_.bloc(int(mot.size()));
        const std::uint64_t h = Hacher(mot);
        for (std::size_t k = std::size_t(h) & (cases.size() - 1);; k = (k + 1) & (cases.size() - 1)) {
            if (cases[k] == Vide)
                return -1;
            const int rang = int(std::uint32_t(cases[k]));
            if ((cases[k] ^ h) >> 32 == 0 && b->mot(rang) == mot)
                return rang;
        }
    }

private:
    static constexpr std::uint64_t Vide = ~std::uint64_t(0);

    static std::uint64_t Hacher(QByteArrayView mot)
    {
        std::uint64_t h = 14695981039346656037ull;
        for (const char c : mot)
            h = (h ^ std::uint8_t(c)) * 1099511628211ull;
        return h ^ (h >> 29);
    }

    const IndexLexique &index_;
    std::vector<std::vector<std::uint64_t>> cases_;
};

void Poser(EnsemblesParLongueur &ensembles, int longueur, int rang)
{
    ensembles[std::size_t(longueur)][std::size_t(rang / 64)] |= std::uint64_t(1) << (rang % 64);
}
} // namespace

FormesRares TrouverFormesRares(const IndexLexique &index)
{
    static const std::vector<Terminaisons> modeles = TerminaisonsDesModeles();
    const TableDesRangs rangs(index);
    FormesRares resultat;
    EnsemblesParLongueur rares(IndexLexique::LongueurMax + 1), autres(IndexLexique::LongueurMax + 1);
    for (int l = 1; l <= IndexLexique::LongueurMax; ++l)
        if (const IndexLexique::Bloc *b = index.bloc(l)) {
            rares[std::size_t(l)].assign(std::size_t(b->mots64), 0);
            autres[std::size_t(l)].assign(std::size_t(b->mots64), 0);
        }
    // La forme se compose dans un tampon qui ne change pas de place : aucune allocation par essai.
    char forme[2 * IndexLexique::LongueurMax + 2];
    qsizetype longueurForme = 0;
    const auto rangDe = [&](QByteArrayView radical, const QByteArray &fin) {
        longueurForme = radical.size() + fin.size();
        if (longueurForme > IndexLexique::LongueurMax)
            return -1;
        std::memcpy(forme, radical.data(), std::size_t(radical.size()));
        std::memcpy(forme + radical.size(), fin.constData(), std::size_t(fin.size()));
        return rangs.rang(QByteArrayView(forme, longueurForme));
    };
    std::vector<const Terminaisons *> meilleurs;
    for (int l = 2; l <= IndexLexique::LongueurMax; ++l) {
        const IndexLexique::Bloc *b = index.bloc(l);
        if (!b)
            continue;
        for (int i = 0; i < b->nombre; ++i) {
            const QByteArrayView mot = b->mot(i);
            // Tout infinitif finit en R ou en RE.
            if (mot.back() != 'R' && !mot.endsWith("RE"))
                continue;
            meilleurs.clear();
            int meilleur = 0;
            for (const Terminaisons &t : modeles) {
                if (t.infinitif.size() >= mot.size() || !mot.endsWith(t.infinitif))
                    continue;
                const QByteArrayView radical = mot.first(mot.size() - t.infinitif.size());
                // Le participe présent d'abord : il écarte d'un coup presque tout ce qui n'est pas un verbe.
                if (!t.cellules[46].isEmpty() && rangDe(radical, t.cellules[46]) < 0)
                    continue;
                const int courantes = int(t.ordre.size());
                // Au-delà de tant de formes absentes, ce modèle ne peut plus l'emporter.
                const int absentesPermises = std::min(courantes / 4, courantes - meilleur);
                int absentes = 0;
                for (const int c : t.ordre)
                    if (rangDe(radical, t.cellules[std::size_t(c)]) < 0 && ++absentes > absentesPermises)
                        break;
                if (absentes > absentesPermises)
                    continue;
                const int trouvees = courantes - absentes;
                if (trouvees > meilleur)
                    meilleurs.clear();
                meilleur = trouvees;
                meilleurs.push_back(&t);
            }
            if (meilleurs.empty())
                continue;
            ++resultat.verbes;
            Poser(autres, l, i);
            for (const Terminaisons *t : meilleurs) {
                const QByteArrayView radical = mot.first(mot.size() - t->infinitif.size());
                for (int c = 1; c < NbCellules; ++c) {
                    if (t->cellules[std::size_t(c)].isEmpty())
                        continue;
                    const int rang = rangDe(radical, t->cellules[std::size_t(c)]);
                    if (rang >= 0)
                        Poser(CelluleRare(c) ? rares : autres, int(longueurForme), rang);
                }
            }
        }
    }
    for (std::size_t l = 0; l < rares.size(); ++l) {
        for (std::size_t i = 0; i < rares[l].size(); ++i) {
            rares[l][i] &= ~autres[l][i];
            resultat.nombre += qPopulationCount(rares[l][i]);
        }
    }
    resultat.ensembles = std::move(rares);
    return resultat;
}

namespace {
// La règle ou la forme du cache change-t-elle, le cache d'avant ne vaut plus : ce numéro est dans son
// en-tête. 2 : la dernière ligne porte le compte et l'empreinte des mots.
constexpr int VersionDeLaRegle = 2;
constexpr qint64 TailleMaxCache = 64 << 20;

// Ce qui distingue un état du lexique d'un autre : remplacé, réécrit ou retouché.
QByteArray EmpreinteDuLexique(const QString &chemin)
{
    struct stat etat {};
    if (::stat(QFile::encodeName(chemin).constData(), &etat) != 0)
        return {};
    return QByteArray("formes rares ") + QByteArray::number(VersionDeLaRegle) + ' ' +
           QByteArray::number(qint64(etat.st_dev)) + ' ' + QByteArray::number(qint64(etat.st_ino)) + ' ' +
           QByteArray::number(qint64(etat.st_size)) + ' ' + QByteArray::number(qint64(etat.st_mtim.tv_sec)) +
           '.' + QByteArray::number(qint64(etat.st_mtim.tv_nsec)) + ' ' +
           QByteArray::number(qint64(etat.st_ctim.tv_sec)) + '.' +
           QByteArray::number(qint64(etat.st_ctim.tv_nsec));
}

// La dernière ligne du cache : le nombre de mots et l'empreinte de leurs lignes, chacune avec sa fin.
QByteArray LigneDeControle(qint64 nombre, QCryptographicHash &empreinte)
{
    return "fin " + QByteArray::number(nombre) + ' ' + empreinte.result().toHex();
}

// Un cache tronqué, retouché ou forgé (un mot hors du lexique, un compte ou une empreinte qui ne va pas)
// n'est pas cru : faux, et les formes sont recalculées.
bool LireCache(const QString &chemin, const QByteArray &empreinte, const IndexLexique &index,
               FormesRares &formes)
{
    QFile fichier;
    QString raison;
    if (!OuvrirPriveEnLecture(fichier, chemin, raison) || fichier.size() > TailleMaxCache)
        return false;
    LecteurLignes lecteur(fichier, 1 << 20, IndexLexique::LongueurMaxLigne);
    QByteArrayView ligne;
    if (!lecteur.suivante(ligne) || ligne != empreinte)
        return false;
    formes.ensembles.assign(IndexLexique::LongueurMax + 1, {});
    for (int l = 1; l <= IndexLexique::LongueurMax; ++l)
        if (const IndexLexique::Bloc *b = index.bloc(l))
            formes.ensembles[std::size_t(l)].assign(std::size_t(b->mots64), 0);
    QCryptographicHash controle(QCryptographicHash::Sha256);
    QByteArray fin;
    // Le cache suit l'ordre de l'index, longueur après longueur : on avance dans le bloc plutôt que de
    // chercher chaque mot ; un mot hors de cet ordre passe par la recherche ordinaire.
    std::vector<int> curseurs(IndexLexique::LongueurMax + 1, 0);
    qint64 lignes = 0;
    while (lecteur.suivante(ligne)) {
        if (!fin.isEmpty())
            return false; // rien après la ligne de contrôle
        if (ligne.startsWith("fin ")) {
            fin = ligne.toByteArray();
            continue;
        }
        controle.addData(ligne);
        controle.addData("\n");
        ++lignes;
        const IndexLexique::Bloc *b = index.bloc(int(ligne.size()));
        if (!b)
            return false;
        int &curseur = curseurs[std::size_t(ligne.size())];
        while (curseur < b->nombre && b->mot(curseur).compare(ligne) < 0)
            ++curseur;
        const int rang =
            curseur < b->nombre && b->mot(curseur) == ligne ? curseur++ : RangDuMot(index, ligne);
        if (rang < 0)
            return false;
        std::uint64_t &bits = formes.ensembles[std::size_t(ligne.size())][std::size_t(rang / 64)];
        formes.nombre += !(bits >> (rang % 64) & 1);
        bits |= std::uint64_t(1) << (rang % 64);
    }
    return !lecteur.erreur().existe() && formes.nombre == lignes && fin == LigneDeControle(lignes, controle);
}

// Le cache se remplace d'un seul renommage, depuis un nom à part créé exclusivement et sans suivre de lien :
// un tube ou un lien planté sous son nom est remplacé, jamais ouvert. Droits selon l'umask de l'utilisateur.
bool GarderEnCache(const QString &chemin, const QByteArray &texte)
{
    const QByteArray nom = QFile::encodeName(chemin);
    const QByteArray aPart = nom + ".tmp." + QByteArray::number(qint64(::getpid()));
    ::unlink(aPart.constData()); // le reste d'un programme tué qui avait ce numéro
    const int d = ::open(aPart.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (d < 0)
        return false;
    bool ecrit = true;
    for (qsizetype fait = 0; ecrit && fait < texte.size();) {
        const ssize_t n = ::write(d, texte.constData() + fait, std::size_t(texte.size() - fait));
        if (n < 0 && errno == EINTR)
            continue;
        ecrit = n > 0;
        fait += n > 0 ? qsizetype(n) : 0;
    }
    ecrit = ecrit && ::fsync(d) == 0;
    ecrit = ::close(d) == 0 && ecrit;
    if (!ecrit || ::rename(aPart.constData(), nom.constData()) != 0) {
        ::unlink(aPart.constData());
        return false;
    }
    return true;
}
} // namespace

QString CheminCacheFormesRares()
{
    return DossierXdg("XDG_CACHE_HOME", ".cache") + QStringLiteral("/quadri/formesrares.txt");
}

FormesRares FormesRaresDuLexique(const IndexLexique &index, const QString &cheminLexique)
{
    const QByteArray empreinte = EmpreinteDuLexique(cheminLexique);
    const QString chemin = CheminCacheFormesRares();
    FormesRares formes;
    if (!empreinte.isEmpty() && LireCache(chemin, empreinte, index, formes))
        return formes;
    formes = TrouverFormesRares(index);
    if (empreinte.isEmpty() || !QDir().mkpath(QFileInfo(chemin).absolutePath()))
        return formes;
    QByteArray texte = empreinte + '\n';
    QCryptographicHash controle(QCryptographicHash::Sha256);
    qint64 nombre = 0;
    for (int l = 1; l <= IndexLexique::LongueurMax; ++l) {
        const IndexLexique::Bloc *b = index.bloc(l);
        for (int i = 0; b && i < b->nombre; ++i)
            if (formes.ensembles[std::size_t(l)][std::size_t(i / 64)] >> (i % 64) & 1) {
                const qsizetype debut = texte.size();
                texte += b->mot(i).toByteArray() + '\n';
                controle.addData(QByteArrayView(texte).sliced(debut));
                ++nombre;
            }
    }
    texte += LigneDeControle(nombre, controle) + '\n';
    GarderEnCache(chemin, texte);
    return formes;
}
