#include "typographie.h"

#include <vector>

namespace {
bool EstBlanc(QChar c)
{
    return c == u' ' || c == u'\t' || c == EspaceInsecable || c == EspaceFineInsecable || c == u'\u2009';
}
bool EstSigneDouble(QChar c)
{
    return c == u';' || c == u':' || c == u'!' || c == u'?';
}
bool EstTiret(QChar c)
{
    return c == u'\u2013' || c == u'\u2014';
}
bool OuvreUnMot(QChar c)
{
    return c.isNull() || EstBlanc(c) || c == u'\n' || c == u'(' || c == u'[' || c == u'«' || c == u'"' ||
           c == u'“';
}
bool FermeUnMot(QChar c)
{
    return c.isNull() || EstBlanc(c) || c == u'\n' || c.isPunct();
}
// Ce qui clôt un mot ou une citation, et que le signe suit après une espace fine.
bool FinitUnePhrase(QChar c)
{
    return c == u')' || c == u']' || c == u'»' || c == u'…' || c == u'’' || c == u'\'' || c == u'"' ||
           c == u'”' || c == u'.';
}
// Ce qui peut finir une adresse sans en être : la ponctuation de la phrase qui la suit.
bool PonctuationApresAdresse(QChar c)
{
    return c == u'.' || c == u',' || c == u';' || c == u':' || c == u'!' || c == u'?' || c == u')' ||
           c == u']' || c == u'»' || c == u'\'' || c == u'’';
}

// Les caractères des adresses (un mot qui porte « :// », commence par « www. », ou a un @ suivi plus loin
// d'un point) : une adresse s'écrit au caractère près. La ponctuation qui l'entoure n'en est pas.
std::vector<bool> Adresses(const QString &t)
{
    std::vector<bool> protege(std::size_t(t.size()), false);
    qsizetype i = 0;
    while (i < t.size()) {
        if (EstBlanc(t[i]) || t[i] == u'\n') {
            ++i;
            continue;
        }
        qsizetype fin = i;
        while (fin < t.size() && !EstBlanc(t[fin]) && t[fin] != u'\n')
            ++fin;
        qsizetype debut = i, bout = fin;
        while (debut < bout && !t[debut].isLetterOrNumber())
            ++debut;
        while (bout > debut && PonctuationApresAdresse(t[bout - 1]))
            --bout;
        const QStringView mot = QStringView(t).mid(debut, bout - debut);
        const qsizetype arobase = mot.indexOf(u'@');
        const bool adresse = mot.contains(u"://") || mot.startsWith(u"www.", Qt::CaseInsensitive) ||
                             (arobase > 0 && mot.indexOf(u'.', arobase) > arobase + 1);
        if (adresse)
            for (qsizetype k = debut; k < bout; ++k)
                protege[std::size_t(k)] = true;
        i = fin;
    }
    return protege;
}

qsizetype ChiffresAvant(const QString &t, qsizetype i)
{
    qsizetype n = 0;
    while (i - n - 1 >= 0 && t[i - n - 1].isDigit())
        ++n;
    return n;
}
qsizetype ChiffresApres(const QString &t, qsizetype i)
{
    qsizetype n = 0;
    while (i + n + 1 < t.size() && t[i + n + 1].isDigit())
        ++n;
    return n;
}
} // namespace

QString Typographier(const QString &texte)
{
    const std::vector<bool> protege = Adresses(texte);
    QString r;
    r.reserve(texte.size() + texte.size() / 8);
    const auto avant = [&](qsizetype i) { return i > 0 ? texte[i - 1] : QChar(); };
    const auto apres = [&](qsizetype i) { return i + 1 < texte.size() ? texte[i + 1] : QChar(); };
    // Les blancs qui suivent la position i dans le texte tapé : le rang du premier caractère d'après.
    const auto sauterBlancs = [&](qsizetype i) {
        qsizetype j = i + 1;
        while (j < texte.size() && EstBlanc(texte[j]) && !protege[std::size_t(j)])
            ++j;
        return j;
    };

    for (qsizetype i = 0; i < texte.size(); ++i) {
        const QChar c = texte[i];
        if (protege[std::size_t(i)]) {
            r += c;
            continue;
        }
        // Ce qui précède dans le texte composé, blancs mis à part.
        qsizetype k = r.size();
        while (k > 0 && EstBlanc(r[k - 1]))
            --k;
        const bool blancAvant = k < r.size();
        const QChar precedent = k > 0 ? r[k - 1] : QChar();
        const bool debutDeLigne = precedent.isNull() || precedent == u'\n';
        // L'espace fine avant un signe : à la place des blancs tapés, rien en début de ligne.
        const auto fineAvant = [&] {
            r.truncate(k);
            if (!debutDeLigne)
                r += EspaceFineInsecable;
            r += c;
        };

        if (EstSigneDouble(c)) {
            const bool serre = !blancAvant && precedent.isLetterOrNumber() && apres(i).isLetterOrNumber();
            // Collé à ce qui n'est ni un mot ni la fin d'une phrase (?!, (?), <!--) : il reste collé.
            const bool colle =
                !blancAvant && !debutDeLigne && !precedent.isLetterOrNumber() && !FinitUnePhrase(precedent);
            if (serre || colle)
                r += c;
            else
                fineAvant();
        } else if (c == u'»') {
            fineAvant();
        } else if (c == u'%' && precedent.isDigit()) {
            fineAvant();
        } else if (c == u'«') {
            r += c;
            const qsizetype j = sauterBlancs(i);
            if (j < texte.size() && texte[j] != u'\n')
                r += EspaceFineInsecable;
            i = j - 1;
        } else if ((EstTiret(c) && !(avant(i).isDigit() && apres(i).isDigit())) ||
                   (c == u'-' && (avant(i).isNull() || EstBlanc(avant(i)) || avant(i) == u'\n') &&
                    EstBlanc(apres(i)))) {
            // Le tiret va avec ce qui le suit : la ligne peut se couper avant lui, jamais après.
            r += c == u'-' ? QChar(u'\u2013') : c;
            const qsizetype j = sauterBlancs(i);
            if (j > i + 1 && (j == texte.size() || texte[j] != u'\n'))
                r += EspaceInsecable;
            i = j - 1;
        } else if (c == u'\'') {
            const QChar p = avant(i), n = apres(i);
            if (p.isDigit())
                r += c; // 5' : des minutes ou des pieds, pas une apostrophe
            else if (p.isLetter())
                r += u'’';
            else if (OuvreUnMot(p) && !FermeUnMot(n))
                r += u'‘';
            else if (!OuvreUnMot(p) && FermeUnMot(n))
                r += u'’';
            else
                r += c;
        } else if (c == u'.' && avant(i) != u'.' && QStringView(texte).mid(i, 3) == u"..." &&
                   (i + 3 == texte.size() || texte[i + 3] != u'.')) {
            r += u'…';
            i += 2;
        } else if (EstBlanc(c) && ChiffresAvant(texte, i) >= 1 && ChiffresAvant(texte, i) <= 3 &&
                   ChiffresApres(texte, i) == 3) {
            r += EspaceFineInsecable; // 10 000 : un nombre ne se coupe pas
        } else {
            r += c;
        }
    }
    return r;
}
