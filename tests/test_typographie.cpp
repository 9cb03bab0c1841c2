// Le texte tapé et le texte imprimé : la table de la composition à la française, pièges compris.
#include "noyau/typographie.h"

#include <QTest>

namespace {
// « ⁀ » pour l'espace fine insécable, « ~ » pour l'espace insécable : la table se lit à l'œil.
QString Lisible(QString t)
{
    // QString::replace edits in place, but t is a by-value copy, so the caller's string keeps its
    // real no-break spaces and can go through the typography again.
    return t.replace(QChar(EspaceFineInsecable), QStringLiteral("⁀")).replace(QChar(EspaceInsecable), u'~');
}
// The inverse of Lisible, applied to the typed text only. Both marks are reserved: a literal ~ in
// a row would reach the tested function as a no-break space.
QString Compose(QString t)
{
    return t.replace(QStringLiteral("⁀"), QString(QChar(EspaceFineInsecable)))
        .replace(u'~', QChar(EspaceInsecable));
}
} // namespace

// Qt Test pairs the slots by name: TexteImprime_data fills the table first, then TexteImprime runs
// once for each row.
class TestTypographie : public QObject {
    Q_OBJECT
private slots:
    // Both columns are written with the visible marks. A new row must also give a result that a
    // second pass leaves unchanged, since the test composes its own output again.
    void TexteImprime_data()
    {
        QTest::addColumn<QString>("tape");
        QTest::addColumn<QString>("imprime");
        QTest::newRow("apostrophe dans un mot") << "d'Amérique"
                                                << "d’Amérique";
        QTest::newRow("deux apostrophes") << "Aujourd'hui, l'an"
                                          << "Aujourd’hui, l’an";
        QTest::newRow("guillemet simple qui ouvre et ferme") << "un 'mot' cité"
                                                             << "un ‘mot’ cité";
        // Position decides, not meaning: with no letter before it, the mark becomes an opening
        // quote even where a word has lost its beginning.
        QTest::newRow("guillemet simple en tête") << "'Tain !"
                                                  << "‘Tain⁀!";
        QTest::newRow("apostrophe déjà courbe") << "l’Arlésienne"
                                                << "l’Arlésienne";
        QTest::newRow("minutes après un chiffre") << "Couru en 5'"
                                                  << "Couru en 5'";
        QTest::newRow("apostrophe seule entre deux espaces") << "a ' b"
                                                             << "a ' b";
        QTest::newRow("exclamation, espace ordinaire") << "d'Amérique !"
                                                       << "d’Amérique⁀!";
        QTest::newRow("exclamation collée") << "Hélas!"
                                            << "Hélas⁀!";
        QTest::newRow("point-virgule et deux-points") << "Un ; deux: trois"
                                                      << "Un⁀; deux⁀: trois";
        // The ordinary space and the no-break space are both swallowed, leaving a single thin one.
        QTest::newRow("question après une insécable") << "Qui ~?"
                                                      << "Qui⁀?";
        QTest::newRow("question après une fine") << "Qui⁀?"
                                                 << "Qui⁀?";
        QTest::newRow("plusieurs espaces avant") << "Qui   ?"
                                                 << "Qui⁀?";
        // A run of signs takes one space before its first sign and none inside.
        QTest::newRow("signes collés") << "Quoi?!"
                                       << "Quoi⁀?!";
        QTest::newRow("signe en début de texte") << "? Point"
                                                 << "? Point";
        QTest::newRow("signe en début de ligne") << "Un\n? Deux"
                                                 << "Un\n? Deux";
        QTest::newRow("après une parenthèse") << "(Vrai)!" << "(Vrai)⁀!";
        QTest::newRow("après une citation") << "Il dit ‘non’?" << "Il dit ‘non’⁀?";
        // The character before the sign matters: after the symbol < no space goes in, while a
        // letter, a closing parenthesis or a closing quote gets one.
        QTest::newRow("collé à un symbole") << "<!--x" << "<!--x";
        QTest::newRow("entre parenthèses") << "Il viendra (?)"
                                           << "Il viendra (?)";
        QTest::newRow("heure") << "Vers 10:30."
                               << "Vers 10:30.";
        // A letter follows the sign directly, so nothing is inserted; in "deux: trois" above, a
        // space follows and the thin space appears.
        QTest::newRow("deux-points serré entre lettres") << "a;b"
                                                         << "a;b";
        // The two colons are judged separately: the one between digits stays tight, the one
        // followed by a space gets its thin space.
        QTest::newRow("deux-points après une heure") << "À 10:30 : départ"
                                                     << "À 10:30⁀: départ";
        QTest::newRow("guillemets sans espace") << "«Oui»"
                                                << "«⁀Oui⁀»";
        QTest::newRow("guillemets avec espaces") << "« Oui »"
                                                 << "«⁀Oui⁀»";
        QTest::newRow("guillemets et exclamation") << "« Non » !"
                                                   << "«⁀Non⁀»⁀!";
        QTest::newRow("points de suspension") << "Et alors..."
                                              << "Et alors…";
        QTest::newRow("suspension puis question") << "Et alors... ?"
                                                  << "Et alors…⁀?";
        // Only a run of exactly three dots becomes the single ellipsis character.
        QTest::newRow("quatre points restent") << "Fin...."
                                               << "Fin....";
        // Only the space after the dash becomes no-break. The one before stays ordinary, so a line
        // may end there but not just after the dash.
        QTest::newRow("tiret qui sépare") << "Autocar. – Jaillir en crépitant. – Cinq romain."
                                          << "Autocar. –~Jaillir en crépitant. –~Cinq romain.";
        QTest::newRow("tiret cadratin") << "Lui — toujours"
                                        << "Lui —~toujours";
        QTest::newRow("trait d'union tapé pour un tiret") << "Autocar - Jaillir"
                                                          << "Autocar –~Jaillir";
        QTest::newRow("trait d'union dans un mot") << "porte-avions"
                                                   << "porte-avions";
        QTest::newRow("tiret d'intervalle") << "De 1914–1918"
                                            << "De 1914–1918";
        QTest::newRow("tiret en tête") << "– Suite"
                                       << "–~Suite";
        QTest::newRow("tiret en fin") << "Fin –"
                                      << "Fin –";
        // The trailing space is bound even though no text follows it, so a separator composed
        // alone can still be joined to the next piece.
        QTest::newRow("séparateur seul, qui précède un morceau") << " – "
                                                                 << " –~";
        QTest::newRow("milliers") << "Près de 10 000 hommes"
                                  << "Près de 10⁀000 hommes";
        // The middle group takes part in two joins: it closes 1 000 and opens 000 000, so both
        // spaces must change.
        QTest::newRow("millions") << "1 000 000"
                                  << "1⁀000⁀000";
        // 1515 already has four digits, so 120 is not taken as its thousands group and the
        // ordinary space stays.
        QTest::newRow("deux nombres côte à côte") << "En 1515 120 chevaliers"
                                                  << "En 1515 120 chevaliers";
        QTest::newRow("nombre à virgule") << "Pi vaut 3,14 !"
                                          << "Pi vaut 3,14⁀!";
        QTest::newRow("pour cent") << "À 10 %"
                                   << "À 10⁀%";
        // The colon and question mark inside the address stay untouched; the exclamation mark
        // after the space is outside it and is composed as usual.
        QTest::newRow("adresse") << "Voir https://exemple.fr/page?x=1 !"
                                 << "Voir https://exemple.fr/page?x=1⁀!";
        QTest::newRow("adresse en www") << "(www.l'exemple.fr)"
                                        << "(www.l'exemple.fr)";
        QTest::newRow("courriel") << "Écrire à qui@exemple.fr : vite"
                                  << "Écrire à qui@exemple.fr⁀: vite";
        // The closing guillemet ends the address although no space separates them, so it still
        // receives its thin space.
        QTest::newRow("adresse entre guillemets") << "«http://a.fr»"
                                                  << "«⁀http://a.fr⁀»";
        // An empty and a null QString compare equal, so either result passes.
        QTest::newRow("vide") << ""
                              << "";
        QTest::newRow("saut de ligne gardé") << "Un !\nDeux ?"
                                             << "Un⁀!\nDeux⁀?";
    }
    void TexteImprime()
    {
        QFETCH(QString, tape);
        QFETCH(QString, imprime);
        // The marks must become real spaces before the call, or the function would see them as
        // ordinary characters.
        const QString compose = Typographier(Compose(tape));
        // Comparing in the visible form makes a failure message show which space is wrong.
        // QCOMPARE leaves the function on failure, so the second pass is checked only once the
        // first is right.
        QCOMPARE(Lisible(compose), imprime);
        // Ce qui est composé l'est pour de bon : une deuxième fois n'y change rien (un ipuz relu puis
        // écrit de nouveau garde son texte).
        QCOMPARE(Lisible(Typographier(compose)), imprime);
    }
};

// The guiless main creates a QCoreApplication, enough for plain string work, so the test needs no
// display.
QTEST_GUILESS_MAIN(TestTypographie)
#include "test_typographie.moc"
