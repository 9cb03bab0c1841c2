/*
 * Converts text between ipuz's restricted HTML and the plain text being edited, one function for
 * each direction. Reading is a single pass from left to right: tags are matched where they stand,
 * entities go through a helper, and whatever neither recognises is copied as is. Decoded
 * characters are not scanned again, so "&amp;lt;" yields "&lt;" and not "<". Text that has been
 * written reads back identical, except for carriage returns, which are dropped.
 */
#include "texteipuz.h"

#include <QRegularExpression>
#include <utility>

namespace {
// Les entités nommées qu'un texte de mots croisés rencontre ; une autre reste écrite telle quelle.
constexpr std::pair<const char *, char16_t> EntitesNommees[] = {
    {"amp", u'&'},      {"lt", u'<'},      {"gt", u'>'},       {"quot", u'"'},     {"apos", u'\''},
    {"nbsp", 0x00A0},   {"laquo", 0x00AB}, {"raquo", 0x00BB},  {"ndash", 0x2013},  {"mdash", 0x2014},
    {"hellip", 0x2026}, {"rsquo", 0x2019}, {"lsquo", 0x2018},  {"rdquo", 0x201D},  {"ldquo", 0x201C},
    {"agrave", 0x00E0}, {"acirc", 0x00E2}, {"ccedil", 0x00E7}, {"eacute", 0x00E9}, {"egrave", 0x00E8},
    {"ecirc", 0x00EA},  {"euml", 0x00EB},  {"icirc", 0x00EE},  {"iuml", 0x00EF},   {"ocirc", 0x00F4},
    {"ugrave", 0x00F9}, {"ucirc", 0x00FB}, {"uuml", 0x00FC},   {"oelig", 0x0153},  {"aelig", 0x00E6},
    {"Agrave", 0x00C0}, {"Acirc", 0x00C2}, {"Ccedil", 0x00C7}, {"Eacute", 0x00C9}, {"Egrave", 0x00C8},
    {"Ecirc", 0x00CA},  {"Icirc", 0x00CE}, {"Ocirc", 0x00D4},  {"Ucirc", 0x00DB},  {"OElig", 0x0152},
    {"deg", 0x00B0},    {"euro", 0x20AC},  {"thinsp", 0x2009}, {"copy", 0x00A9}};

// L'entité qui commence à « debut » (sur « & ») : le texte qu'elle vaut et sa longueur, 0 si ce n'en est pas
// une.
qsizetype LireEntite(const QString &html, qsizetype debut, QString &valeur)
{
    const qsizetype fin = html.indexOf(QLatin1Char(';'), debut + 1);
    // At most 11 characters may stand between "&" and ";", so a lone "&" does not pair with a
    // semicolon far along the sentence.
    if (fin < 0 || fin - debut > 12)
        return 0;
    const QString nom = html.mid(debut + 1, fin - debut - 1);
    if (nom.startsWith(QLatin1Char('#'))) {
        bool nombre = false;
        const bool hexa = nom.size() > 1 && (nom.at(1) == QLatin1Char('x') || nom.at(1) == QLatin1Char('X'));
        // "&#xE9;" skips two characters and reads base 16, "&#233;" skips one and reads base 10:
        // both give 233. Missing digits or an overflow leave nombre false.
        const uint code = nom.mid(hexa ? 2 : 1).toUInt(&nombre, hexa ? 16 : 10);
        // Ni caractère nul, ni moitié de paire, ni au-delà d'Unicode.
        if (!nombre || code == 0 || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
            return 0;
        const char32_t point = code;
        // A code above 0xFFFF takes two QChar here, while the length returned counts the
        // characters consumed in the source.
        valeur = QString::fromUcs4(&point, 1);
        return fin - debut + 1;
    }
    for (const auto &[entite, caractere] : EntitesNommees)
        if (nom == QLatin1String(entite)) {
            valeur = QChar(caractere);
            return fin - debut + 1;
        }
    return 0;
}
} // namespace

QString TexteDuHtmlIpuz(const QString &html)
{
    // A letter must follow "<" or "</", so "a < b" and "<3" remain text.
    static const QRegularExpression balise(QStringLiteral("<(/?)([a-zA-Z][a-zA-Z0-9]*)\\b[^<>]*>"));
    QString texte;
    texte.reserve(html.size());
    for (qsizetype i = 0; i < html.size();) {
        const QChar c = html.at(i);
        if (c == QLatin1Char('<')) {
            // Without the anchor, a tag further on would match, and i would advance by its length
            // from the wrong place.
            const QRegularExpressionMatch m = balise.match(html, i, QRegularExpression::NormalMatch,
                                                           QRegularExpression::AnchorAtOffsetMatchOption);
            if (m.hasMatch()) {
                if (m.captured(2).compare(QLatin1String("br"), Qt::CaseInsensitive) == 0)
                    texte += QLatin1Char('\n');
                i += m.capturedLength();
                continue;
            }
        } else if (c == QLatin1Char('&')) {
            QString valeur;
            if (const qsizetype longueur = LireEntite(html, i, valeur)) {
                texte += valeur;
                i += longueur;
                continue;
            }
        }
        texte += c;
        ++i;
    }
    return texte;
}

QString HtmlIpuzDuTexte(const QString &texte)
{
    QString html;
    html.reserve(texte.size() + 8);
    for (const QChar c : texte) {
        switch (c.unicode()) {
        case '&': html += QStringLiteral("&amp;"); break;
        case '<': html += QStringLiteral("&lt;"); break;
        case '>': html += QStringLiteral("&gt;"); break;
        case '\n': html += QStringLiteral("<br/>"); break;
        // "\r\n" thus gives a single "<br/>".
        case '\r': break;
        default: html += c;
        }
    }
    return html;
}
