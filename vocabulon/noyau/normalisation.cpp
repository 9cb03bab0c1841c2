#include "normalisation.h"

#include <cstring>

const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                        "ÀÁÂÃÄÆÇÈÉÊËÌÍÎÏÑÒÓÔÕÖÙÚÛÜÝ"
                                        "àáâãäæçèéêëìíîïñòóôõöùúûüýÿ"
                                        "ĩŒœŨũŶŷŸ");

const std::array<const char *, 113> majuscule = {
    // A à Z
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U",
    "V", "W", "X", "Y", "Z",
    // a à z
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U",
    "V", "W", "X", "Y", "Z",
    // À à Ý
    "A", "A", "A", "A", "A", "AE", "C", "E", "E", "E", "E", "I", "I", "I", "I", "N", "O", "O", "O", "O", "O",
    "U", "U", "U", "U", "Y",
    // à à ÿ
    "A", "A", "A", "A", "A", "AE", "C", "E", "E", "E", "E", "I", "I", "I", "I", "N", "O", "O", "O", "O", "O",
    "U", "U", "U", "U", "Y", "Y",
    // ĩ à Ÿ
    "I", "OE", "OE", "U", "U", "Y", "Y", "Y"};

namespace {
// Les tables restent la référence ; un index par unité UTF-16 (toutes sous U+0180) évite
// de les parcourir pour chaque lettre.
constexpr char16_t BorneIndex = 0x180;

struct Index {
    std::array<const char *, BorneIndex> remplacement{};
    std::array<unsigned char, BorneIndex> longueur{};
    Index()
    {
        // Le premier rang trouvé l'emporte, comme dans une recherche depuis le début de la table.
        for (qsizetype i = alphabet.size() - 1; i >= 0; --i) {
            remplacement[alphabet.at(i).unicode()] = majuscule[size_t(i)];
            longueur[alphabet.at(i).unicode()] =
                static_cast<unsigned char>(std::strlen(majuscule[size_t(i)]));
        }
    }
};

const Index &IndexAlphabet()
{
    static const Index index;
    return index;
}
} // namespace

namespace {
// Ce qui compte pour une apostrophe ou un trait d'union : l'apostrophe typographique et celle des
// modificateurs, le trait d'union et le trait d'union insécable d'Unicode.
constexpr char16_t Separateurs[] = {u' ', u'-', u'\'', u'\u2019', u'\u02BC', u'\u2010', u'\u2011'};

bool EstSeparateur(char32_t u)
{
    for (const char16_t s : Separateurs)
        if (u == s)
            return true;
    return false;
}
} // namespace

QByteArray Majusculer(const QString &MotDonne)
{
    static_assert(majuscule.size() == 113);
    const Index &index = IndexAlphabet();
    QByteArray resultat;
    resultat.reserve(MotDonne.size() + 4);
    for (const QChar unite : MotDonne) {
        const char16_t u = unite.unicode();
        const char *r = u < BorneIndex ? index.remplacement[u] : nullptr;
        resultat += r ? r : "?";
    }
    return resultat;
}

void MajusculerSaisieUtf8(QByteArrayView mot, QByteArray &sortie)
{
    const Index &index = IndexAlphabet();
    // Chaque octet lu donne au plus un octet écrit (« Æ », deux octets, donne « AE ») : on écrit en place.
    const qsizetype depart = sortie.size();
    sortie.resize(depart + mot.size());
    char *p = sortie.data() + depart;
    const auto ajouter = [&](char32_t u) {
        if (u < BorneIndex && index.remplacement[u]) {
            const char *r = index.remplacement[u];
            *p++ = r[0];
            if (index.longueur[u] == 2)
                *p++ = r[1];
        } else {
            *p++ = '?';
        }
    };
    const auto *o = reinterpret_cast<const unsigned char *>(mot.data());
    const auto *fin = o + mot.size();
    while (o < fin) {
        const unsigned char c = *o;
        if (c < 0x80) {
            ++o;
            if (c != ' ' && c != '-' && c != '\'')
                ajouter(c);
            continue;
        }
        int suite = 0;
        char32_t u = 0;
        if ((c & 0xE0) == 0xC0) {
            suite = 1;
            u = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            suite = 2;
            u = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            suite = 3;
            u = c & 0x07;
        }
        bool valable = suite > 0 && fin - o > suite;
        for (int i = 1; valable && i <= suite; ++i) {
            valable = (o[i] & 0xC0) == 0x80;
            u = (u << 6) | (o[i] & 0x3F);
        }
        if (!valable) {
            ++o;
            *p++ = '?';
            continue;
        }
        o += suite + 1;
        if (EstSeparateur(u))
            continue;
        if (u >= 0x300) {
            // Un accent combinant, ou un caractère que la composition peut changer : ce mot-là passe par les
            // chaînes, qui la font. Les mots français n'en ont presque jamais.
            sortie.truncate(depart);
            sortie += Majusculer(NettoyerSaisie(QString::fromUtf8(mot.data(), mot.size())));
            return;
        }
        ajouter(u);
    }
    sortie.truncate(p - sortie.constData());
}

QString NettoyerSaisie(QString texte)
{
    // Une lettre accentuée tapée en deux temps (e puis l'accent, comme la donnent certains claviers et le
    // texte collé) devient d'abord la lettre accentuée.
    texte = texte.normalized(QString::NormalizationForm_C);
    texte.removeIf([](QChar c) { return EstSeparateur(c.unicode()); });
    return texte;
}
