#include "normalisation.h"

#include <QList>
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
// Ce qu'un texte français porte dans un mot sans que ce soit une lettre, et qui s'ôte : les espaces (dont
// l'insécable, la fine insécable, la tabulation) et les caractères invisibles (trait d'union conditionnel,
// espace sans largeur, indicateur d'ordre des octets) ; les tirets, comptés comme le trait d'union ; les
// guillemets simples, accents isolés et primes, comptés comme l'apostrophe.
constexpr char16_t Separateurs[] = {
    u' ',      u'\t',     u'\u00A0', u'\u202F', u'\u2007', u'\u2009', u'\u200A', u'\u2002', u'\u2003',
    u'\u2004', u'\u2005', u'\u2006', u'\u2008', u'\u3000', u'\u00AD', u'\u200B', u'\u200C', u'\u200D',
    u'\u2060', u'\uFEFF', u'-',      u'\u2010', u'\u2011', u'\u2012', u'\u2013', u'\u2014', u'\u2015',
    u'\u2212', u'\'',     u'\u2019', u'\u2018', u'\u02BC', u'\u02BB', u'\u00B4', u'`',      u'\u2032'};

bool EstSeparateur(char32_t u)
{
    for (const char16_t s : Separateurs)
        if (u == s)
            return true;
    return false;
}
} // namespace

namespace {
// Les tables restent la référence ; un index par unité UTF-16 (toutes sous U+0180) évite
// de les parcourir pour chaque lettre.
constexpr char16_t BorneIndex = 0x180;

struct Index {
    std::array<const char *, BorneIndex> remplacement{};
    // Ce que devient chaque unité d'une saisie : rien pour un séparateur, son remplacement, sinon « ? ».
    // Une liste de mots ne lit ainsi qu'une case par lettre, sans parcourir les séparateurs.
    std::array<std::array<char, 2>, BorneIndex> saisie{};
    std::array<unsigned char, BorneIndex> longueurSaisie{};
    Index()
    {
        // Le premier rang trouvé l'emporte, comme dans une recherche depuis le début de la table.
        for (qsizetype i = alphabet.size() - 1; i >= 0; --i)
            remplacement[alphabet.at(i).unicode()] = majuscule[size_t(i)];
        for (char16_t u = 0; u < BorneIndex; ++u) {
            const char *r = remplacement[u] ? remplacement[u] : "?";
            const std::size_t n = std::strlen(r);
            saisie[u] = {r[0], n == 2 ? r[1] : '\0'};
            longueurSaisie[u] = EstSeparateur(u) ? 0 : static_cast<unsigned char>(n);
        }
    }
};

const Index &IndexAlphabet()
{
    static const Index index;
    return index;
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
    const auto *o = reinterpret_cast<const unsigned char *>(mot.data());
    const auto *fin = o + mot.size();
    while (o < fin) {
        const unsigned char c = *o;
        if (c < 0x80) {
            // Écrit même pour un séparateur, qui n'avance pas : aucune branche par lettre.
            ++o;
            *p = index.saisie[c][0];
            p += index.longueurSaisie[c];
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
        if (u < BorneIndex) {
            // Au moins deux octets lus : la place des deux octets d'une ligature.
            p[0] = index.saisie[u][0];
            p[1] = index.saisie[u][1];
            p += index.longueurSaisie[u];
            continue;
        }
        if (EstSeparateur(u))
            continue;
        if (u >= 0x300) {
            // Un accent combinant, ou un caractère que la composition peut changer : ce mot-là passe par les
            // chaînes, qui la font. Les mots français n'en ont presque jamais.
            sortie.truncate(depart);
            sortie += Majusculer(NettoyerSaisie(QString::fromUtf8(mot.data(), mot.size())));
            return;
        }
        *p++ = '?';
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

namespace {
// Le nom, en français, des caractères qu'on risque le plus de trouver dans un mot sans qu'ils y aient leur
// place.
QString NomDuCaractere(char32_t u)
{
    switch (u) {
    case 0x00DF: return QStringLiteral("eszett");
    case 0x00F0: return QStringLiteral("eth");
    case 0x00F8: return QStringLiteral("o barré");
    case 0x00D8: return QStringLiteral("O barré");
    case 0x00B7: return QStringLiteral("point médian");
    case 0x2026: return QStringLiteral("points de suspension");
    case 0x00AB: return QStringLiteral("guillemet ouvrant");
    case 0x00BB: return QStringLiteral("guillemet fermant");
    case 0x201C: return QStringLiteral("guillemet anglais ouvrant");
    case 0x201D: return QStringLiteral("guillemet anglais fermant");
    case 0x0022: return QStringLiteral("guillemet droit");
    case 0xFFFD: return QStringLiteral("caractère de remplacement");
    default: break;
    }
    if (u < 0x20 || (u >= 0x7F && u < 0xA0))
        return QStringLiteral("caractère de contrôle");
    if (u >= '0' && u <= '9')
        return QStringLiteral("chiffre");
    if (QChar::isLetter(u))
        return QStringLiteral("lettre hors de l'alphabet du lexique");
    if (QChar::isSpace(u))
        return QStringLiteral("espace");
    return QStringLiteral("signe");
}
} // namespace

QString RefusDuMot(const QString &saisie)
{
    const QString mot = NettoyerSaisie(saisie);
    if (mot.isEmpty())
        return QStringLiteral("« %1 » n'a aucune lettre : ce n'est pas un mot.").arg(saisie.trimmed());
    for (const char32_t u : mot.toUcs4()) {
        const QString c = QString::fromUcs4(&u, 1);
        if (!Majusculer(c).contains('?'))
            continue;
        const QString montre =
            QChar::isPrint(u) && !QChar::isSpace(u) ? QStringLiteral(" « %1 »").arg(c) : QString();
        return QStringLiteral("le caractère U+%1%2 (%3) n'a pas de place dans un mot.")
            .arg(QString::number(uint(u), 16).toUpper().rightJustified(4, QLatin1Char('0')), montre,
                 NomDuCaractere(u));
    }
    return {};
}
