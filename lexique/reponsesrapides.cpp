#include "reponsesrapides.h"

#include "sansqt/blocbrut.h"
#include "sansqt/lexiquetrie.h"
#include "sansqt/raisonsysteme.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr int PasIci = -1;
constexpr int Oui = 0, Non = 1, Erreur = 2;

bool EstAscii(std::string_view texte)
{
    for (const char c : texte)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

bool EstLettre(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Des lettres sans accent (et, pour un masque, « ? » ou « . ») : ce que le nettoyage et la normalisation
// rendent tel quel, en capitales. Le reste (accents, espaces, traits d'union) est l'affaire du programme
// complet.
bool NormaliserSimple(std::string_view saisie, bool masque, std::string &forme)
{
    if (saisie.empty())
        return false;
    forme.clear();
    for (const char c : saisie) {
        if (EstLettre(c))
            forme += char(c & ~0x20);
        else if (masque && (c == '?' || c == '.'))
            forme += ' ';
        else
            return false;
    }
    return true;
}

bool EcrireTout(int descripteur, std::string_view texte, int &erreur)
{
    while (!texte.empty()) {
        const ssize_t n = ::write(descripteur, texte.data(), texte.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            erreur = n < 0 ? errno : EIO;
            return false;
        }
        texte.remove_prefix(size_t(n));
    }
    return true;
}

// La sortie écrite en entier, ou l'échec dit comme le dit le programme complet.
int Ecrire(std::string_view sortie, std::string_view erreurs, int code)
{
    int erreur = 0, erreurDeLaSortie = 0;
    const bool ecrite = EcrireTout(1, sortie, erreurDeLaSortie);
    EcrireTout(2, erreurs, erreur);
    if (ecrite)
        return code;
    const std::string message =
        "lexique : la sortie n'a pas pu être écrite : " + RaisonSystemeBrute(erreurDeLaSortie) + "\n";
    EcrireTout(2, message, erreur);
    return Erreur;
}

// Le lexique, s'il est un fichier ordinaire à un seul nom, ouvert comme les programmes l'ouvrent ; tout autre
// cas (absent, lien, autre nature) est dit par le programme complet.
int OuvrirLexique(const std::string &dossier, std::int64_t &taille)
{
    const std::string chemin = dossier + "MotsCroisés.txt";
    const int d = ::open(chemin.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (d < 0)
        return -1;
    struct stat etat {};
    if (::fstat(d, &etat) != 0 || !S_ISREG(etat.st_mode) || etat.st_nlink > 1) {
        ::close(d);
        return -1;
    }
    taille = std::int64_t(etat.st_size);
    return d;
}

int Verifier(const QuestionRapide &question, LexiqueTrie &trie)
{
    std::string mot;
    if (!NormaliserSimple(question.saisie, false, mot))
        return PasIci;
    std::int64_t place = 0;
    bool trouve = false;
    if (trie.situer(std::int32_t(mot.size()), mot, place, trouve) != LexiqueTrie::Etat::Trie)
        return PasIci;
    // Une ligne du bloc dont le mot ne s'accorde pas à son nombre : le programme complet la nomme.
    std::int64_t debut = 0, fin = 0;
    const std::int32_t longueur = std::int32_t(mot.size());
    if (trie.bloc(longueur, debut, fin) != LexiqueTrie::Etat::Trie ||
        !trie.lireParMorceaux(debut, fin, [&](std::string_view morceau) {
            return LignesDuBloc(morceau, longueur, [](std::string_view) {});
        }))
        return PasIci;
    const std::string phrase = "« " + question.saisie + " » (" + mot + ") " +
                               (trouve ? "est dans le lexique.\n" : "n'est pas dans le lexique.\n");
    return Ecrire(phrase, {}, trouve ? Oui : Non);
}

int Chercher(const QuestionRapide &question, LexiqueTrie &trie)
{
    std::string masque;
    if (!NormaliserSimple(question.saisie, true, masque))
        return PasIci;
    const std::int32_t longueur = std::int32_t(masque.size());
    std::int64_t debut = 0, fin = 0;
    if (trie.bloc(longueur, debut, fin) != LexiqueTrie::Etat::Trie)
        return PasIci;
    std::int64_t lettres = 0;
    for (const char c : masque)
        lettres += c != ' ' ? 1 : 0;
    // Les mots gardés jusqu'au bout du bloc : un bloc mal formé ne laisse pas de réponse à moitié écrite.
    const bool liste = question.quoi == QuestionRapide::Quoi::Chercher;
    // Chaque ligne du bloc est plus longue que le mot qu'elle donne : la réponse tient dans la taille du
    // bloc, réservée sans être remplie (seules les pages écrites comptent).
    const std::unique_ptr<char[]> mots(liste ? new char[size_t(fin - debut)] : nullptr);
    char *plein = mots.get();
    std::int64_t trouves = 0;
    const bool lu = trie.lireParMorceaux(debut, fin, [&](std::string_view morceau) {
        return LignesDuBloc(morceau, longueur, [&](std::string_view mot) {
            if (lettres != 0 && !MotConvientAuMasqueBrut(mot, masque, lettres))
                return;
            ++trouves;
            if (liste) {
                std::memcpy(plein, mot.data(), mot.size());
                plein += mot.size();
                *plein++ = '\n';
            }
        });
    });
    if (!lu)
        return PasIci;
    const int code = trouves > 0 ? Oui : Non;
    if (!liste)
        return Ecrire(std::to_string(trouves) + "\n", {}, code);
    return Ecrire(std::string_view(mots.get(), size_t(plein - mots.get())),
                  std::to_string(trouves) + (trouves > 1 ? " mots\n" : " mot\n"), code);
}
} // namespace

bool LireQuestionRapide(int argc, char *argv[], const char *dossierParDefaut, QuestionRapide &question)
{
    // Les trois descripteurs ouverts : une sortie fermée est l'affaire du programme complet.
    for (int numero = 0; numero <= 2; ++numero)
        if (::fcntl(numero, F_GETFD) == -1)
            return false;
    int i = 1;
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        question.quoi = QuestionRapide::Quoi::Version;
        return true;
    }
    const char *dossier = nullptr;
    if (i < argc && std::strcmp(argv[i], "--dossier") == 0 && i + 1 < argc) {
        dossier = argv[i + 1];
        i += 2;
    } else if (i < argc && std::strncmp(argv[i], "--dossier=", 10) == 0) {
        dossier = argv[i] + 10;
        ++i;
    }
    if (argc - i != 2 || argv[i + 1][0] == '-')
        return false;
    const std::string_view commande = argv[i];
    if (commande == "verifier")
        question.quoi = QuestionRapide::Quoi::Verifier;
    else if (commande == "chercher")
        question.quoi = QuestionRapide::Quoi::Chercher;
    else if (commande == "compter")
        question.quoi = QuestionRapide::Quoi::Compter;
    else
        return false;
    // Un nom de dossier hors de l'ASCII se décode selon la langue de la session : le programme complet s'en
    // charge.
    question.dossier = dossier ? dossier : dossierParDefaut;
    if (question.dossier.empty() || !EstAscii(question.dossier))
        return false;
    if (question.dossier.back() != '/')
        question.dossier += '/';
    question.saisie = argv[i + 1];
    return true;
}

int RepondreVite(const QuestionRapide &question)
{
    if (question.quoi == QuestionRapide::Quoi::Version)
        return Ecrire("lexique (Quadri) " QUADRI_VERSION "\n", {}, Oui);
    std::int64_t taille = 0;
    const int d = OuvrirLexique(question.dossier, taille);
    if (d < 0)
        return PasIci;
    LexiqueTrie trie(d, taille);
    const int code =
        question.quoi == QuestionRapide::Quoi::Verifier ? Verifier(question, trie) : Chercher(question, trie);
    ::close(d);
    return code;
}
