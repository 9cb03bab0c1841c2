// Endurance de l'éditeur : des milliers de touches et de clics tirés au hasard sur une vraie fenêtre,
// la grille restant cohérente après chacun ; puis enregistrée et rouverte à l'identique.
#include "appellexique.h"
#include "grilleessai.h"
#include "reglagesendurance.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

namespace {
constexpr int EvenementsParDefaut = 20000;

// One entry of the draw. The modifiers are those the key needs by itself; the test may add others
// to its own copy. The name only serves the messages and points to a literal, so nothing has to be
// freed.
struct Touche {
    Qt::Key cle;
    Qt::KeyboardModifiers mod;
    const char *nom;
};

// Toutes les touches que l'éditeur distingue, et quelques autres qu'il doit laisser passer.
QVector<Touche> JeuDeTouches()
{
    // The set ends up with 100 entries: 52 letters, 10 digits, 12 function keys and 26 others. An
    // entry thus weighs 1 % of the keys, and repeating one doubles its chance.
    QVector<Touche> jeu;
    static const char *const lettres[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
                                          "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};
    static const char *const chiffres[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    static const char *const fonctions[] = {"F1", "F2", "F3", "F4",  "F5",  "F6",
                                            "F7", "F8", "F9", "F10", "F11", "F12"};
    // Les lettres deux fois : c'est ce qu'on tape le plus.
    for (int fois = 0; fois < 2; ++fois)
        for (int i = 0; i < 26; ++i)
            jeu.append({Qt::Key(Qt::Key_A + i), Qt::NoModifier, lettres[i]});
    // Qt numbers these keys consecutively, as it does the letters and function keys, so adding i
    // to the first gives the others.
    for (int i = 0; i < 10; ++i)
        jeu.append({Qt::Key(Qt::Key_0 + i), Qt::NoModifier, chiffres[i]});
    for (int i = 0; i < 12; ++i)
        jeu.append({Qt::Key(Qt::Key_F1 + i), Qt::NoModifier, fonctions[i]});
    // Space and Backspace appear twice to be drawn twice as often, which keeps blanks coming back
    // among the letters. Keypad entries share their key code with the ordinary ones: the keypad
    // modifier alone tells them apart.
    const Touche edition[] = {
        {Qt::Key_Delete, Qt::NoModifier, "Suppr"},
        {Qt::Key_Insert, Qt::NoModifier, "Inser"},
        {Qt::Key_Space, Qt::NoModifier, "Espace"},
        {Qt::Key_Space, Qt::NoModifier, "Espace"},
        {Qt::Key_Tab, Qt::NoModifier, "Tab"},
        {Qt::Key_Backtab, Qt::ShiftModifier, "Maj+Tab"},
        {Qt::Key_Backspace, Qt::NoModifier, "Retour arrière"},
        {Qt::Key_Backspace, Qt::NoModifier, "Retour arrière"},
        {Qt::Key_Period, Qt::NoModifier, "point"},
        {Qt::Key_Semicolon, Qt::NoModifier, "point-virgule"},
        {Qt::Key_Period, Qt::KeypadModifier, "point du pavé"},
        {Qt::Key_Comma, Qt::KeypadModifier, "virgule du pavé"},
        {Qt::Key_Left, Qt::NoModifier, "gauche"},
        {Qt::Key_Up, Qt::NoModifier, "haut"},
        {Qt::Key_Right, Qt::NoModifier, "droite"},
        {Qt::Key_Down, Qt::NoModifier, "bas"},
        {Qt::Key_4, Qt::KeypadModifier, "pavé 4"},
        {Qt::Key_8, Qt::KeypadModifier, "pavé 8"},
        {Qt::Key_6, Qt::KeypadModifier, "pavé 6"},
        {Qt::Key_2, Qt::KeypadModifier, "pavé 2"},
        {Qt::Key_5, Qt::KeypadModifier, "pavé 5"},
        {Qt::Key_Return, Qt::NoModifier, "Entrée"},
        {Qt::Key_Escape, Qt::NoModifier, "Échap"},
        {Qt::Key_Home, Qt::NoModifier, "Début"},
        {Qt::Key_Eacute, Qt::NoModifier, "é"},
        {Qt::Key_Ampersand, Qt::NoModifier, "&"},
    };
    for (const Touche &t : edition)
        jeu.append(t);
    return jeu;
}

// Prefix for the event log, in a fixed order whatever was drawn. Maj+Tab carries Shift by itself,
// so it is logged as "Maj+Maj+Tab"; Ctrl on the keypad 4 gives "Ctrl+pavé:pavé 4".
QString NomModificateurs(Qt::KeyboardModifiers mod)
{
    QString s;
    if (mod & Qt::ShiftModifier)
        s += QStringLiteral("Maj+");
    if (mod & Qt::ControlModifier)
        s += QStringLiteral("Ctrl+");
    if (mod & Qt::AltModifier)
        s += QStringLiteral("Alt+");
    if (mod & Qt::KeypadModifier)
        s += QStringLiteral("pavé:");
    return s;
}

// What a case may show: a blank, the "." of a black case or a capital from A to Z. A digit, a
// lower-case or accented letter, an empty text or two characters are refused.
bool Permise(const QString &afficher)
{
    // Tested first, since at(0) needs a character to read.
    if (afficher.size() != 1)
        return false;
    const QChar c = afficher.at(0);
    return c == QLatin1Char(' ') || c == QLatin1Char('.') || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}
} // namespace

// One long test: draw an event, send it to the real window, check the whole grid, and start again.
// The final grid is then saved, compared with the text of the file, replaced by a smaller one and
// reopened. The seed decides the draws, so the messages quote it.
class TestEnduranceGrille : public QObject {
    Q_OBJECT
private slots:
    void milliersDEvenements();

private:
    // Vide si tout tient ; sinon ce qui ne tient pas.
    static QString Incoherence(GrilleEssai &g);
};

// Returns a text instead of using QVERIFY, which would leave this function alone and let the
// caller carry on. The caller can then add the seed and the latest events to the message.
QString TestEnduranceGrille::Incoherence(GrilleEssai &g)
{
    const TForm1 &f = *g.f;
    // The sizes come first because the loop below reads cases 0 to 399. They are fixed at 20 × 20,
    // so this must not be called while the 5 × 5 grid is open.
    if (f.Session().grille().nbLigs() != 20 || f.Session().grille().nbCols() != 20 ||
        f.tabCase().size() != 400)
        return QStringLiteral("la grille n'a plus 20 × 20 cases");
    if (f.Session().grille().caseActive() < 0 ||
        f.Session().grille().caseActive() >= f.Session().grille().nbLigs() * f.Session().grille().nbCols())
        return QStringLiteral("case active %1 hors de la grille").arg(f.Session().grille().caseActive());
    for (int n = 0; n < 400; ++n) {
        const TCase &c = g.c(n);
        if (!Permise(c.GetAfficher()))
            return QStringLiteral("la case %1 montre « %2 »").arg(n).arg(c.GetAfficher());
        // Un chiffre sur une case noire ôte la marque mais garde le « . » : voulu.
        if (c.GetFixe() && c.GetAfficher() != QLatin1String("."))
            return QStringLiteral("la case %1 est noire mais montre « %2 »").arg(n).arg(c.GetAfficher());
    }
    return {};
}

void TestEnduranceGrille::milliersDEvenements()
{
    const quint32 graine = quint32(LireEntier("QUADRI_GRAINE", int(GraineParDefaut)));
    const int total = LireEntier("QUADRI_EVENEMENTS", EvenementsParDefaut);
    qInfo("Endurance de la grille : graine %u, %d événements (QUADRI_GRAINE=%u pour rejouer)", graine, total,
          graine);
    // Every draw of the test comes from this generator, one after the other. Adding, removing or
    // moving a bounded() call changes what a known seed replays.
    QRandomGenerator hasard(graine);
    const QVector<Touche> jeu = JeuDeTouches();
    QTemporaryDir dossier;
    QVERIFY(dossier.isValid());

    GrilleEssai g(20, 20);
    QVERIFY(g.f->Session().grille().existe());
    g.f->ChoisirDossierCommun(dossier.path() + QLatin1Char('/')); // aucun lexique : l'aide n'en trouve pas
    // Checked once before any event, so that a fault in the starting grid is not blamed on the
    // first key.
    QString erreur = Incoherence(g);
    QVERIFY2(erreur.isEmpty(), qPrintable(erreur));

    QElapsedTimer chrono;
    chrono.start();
    int touches = 0, clics = 0, aides = 0;
    QStringList derniers; // les derniers événements, pour rejouer à la main
    for (int i = 0; i < total; ++i) {
        QString evenement;
        // Draws 0 to 7 give a click, 8 to 99 a key: about 1,600 clicks and 18,400 keys out of the
        // default 20,000 events.
        const int tirage = int(hasard.bounded(100));
        if (tirage < 8) {
            const int n = int(hasard.bounded(400));
            // One click in four is a right click.
            const Qt::MouseButton bouton = hasard.bounded(4) == 0 ? Qt::RightButton : Qt::LeftButton;
            evenement =
                QStringLiteral("clic %1 sur la case %2")
                    .arg(bouton == Qt::LeftButton ? QStringLiteral("gauche") : QStringLiteral("droit"))
                    .arg(n);
            // The point lies 1 to 20 pixels right of and below the corner of the case, so the
            // click does not fall on the corner itself.
            QTest::mouseClick(g.f->Panel1(), bouton, Qt::NoModifier,
                              g.c(n).Geometrie().topLeft() +
                                  QPoint(int(hasard.bounded(20)) + 1, int(hasard.bounded(20)) + 1));
            ++clics;
        } else {
            // A copy, so that the modifiers added below do not stay in the set for later draws.
            Touche t = jeu.at(int(hasard.bounded(jeu.size())));
            // Maj, Ctrl et leurs mélanges de temps en temps.
            const int m = int(hasard.bounded(100));
            // Out of 100 draws, 0–5 add Shift, 6–11 Ctrl, 12–13 both and 14 Alt; the other 85
            // leave the key as it is.
            if (m < 6)
                t.mod |= Qt::ShiftModifier;
            else if (m < 12)
                t.mod |= Qt::ControlModifier;
            else if (m < 14)
                t.mod |= Qt::ShiftModifier | Qt::ControlModifier;
            else if (m < 15)
                t.mod |= Qt::AltModifier;
            evenement = NomModificateurs(t.mod) + QLatin1String(t.nom);
            if (t.cle == Qt::Key_Insert) {
                // La fenêtre de l'aide est modale : elle est fermée sans choix, ou validée sans mot choisi.
                const int reponse = int(hasard.bounded(3));
                // Queued before the key because the box would otherwise open with no answer ready.
                // The drawn answer is captured by value; aides by reference, so it counts the
                // boxes that really opened and not the presses of Inser.
                g.dialogues.actionsModales.enqueue([reponse, &aides](QDialog &boite) {
                    ++aides;
                    auto &f3 = dynamic_cast<TForm3 &>(boite);
                    if (reponse == 0)
                        return ResultatAnnuler;
                    if (reponse == 1) {
                        QTest::mouseClick(f3.btAnnuler, Qt::LeftButton);
                        return ResultatAnnuler;
                    }
                    // Answer 2: Ok is returned although no row was selected, a case the grid must
                    // also withstand.
                    return ResultatOk;
                });
            }
            QTest::keyClick(g.f.get(), t.cle, t.mod);
            // Une aide qui ne s'est pas ouverte (Maj tenue) ne doit pas répondre à la suivante.
            g.dialogues.actionsModales.clear();
            ++touches;
        }
        derniers << evenement;
        // Keeps twelve events, the one just played included, so the list in a failure message ends
        // with the culprit.
        if (derniers.size() > 12)
            derniers.removeFirst();
        // Les minuteries des flèches doivent pouvoir finir pendant la saisie.
        if (i % 64 == 0)
            QCoreApplication::processEvents();
        // Checking after each event names the one that broke the grid, at the price of some 8
        // million case checks for 20,000 events.
        erreur = Incoherence(g);
        if (!erreur.isEmpty())
            QFAIL(qPrintable(QStringLiteral("graine %1, événement %2 (%3) : %4\nderniers : %5")
                                 .arg(graine)
                                 .arg(i)
                                 .arg(evenement, erreur, derniers.join(QStringLiteral(" | ")))));
    }
    qInfo("%d touches (dont %d aides au lexique), %d clics en %lld ms", touches, aides, clics,
          chrono.elapsed());
    QVERIFY2(g.dialogues.erreurs.isEmpty(), qPrintable(g.dialogues.erreurs.join('\n')));

    // Ce que montre la grille, puis enregistré par le menu et rouvert.
    QString avant;
    // The loop above has just checked that each case shows exactly one character, so position n of
    // this string is case n.
    for (int n = 0; n < 400; ++n)
        avant += g.c(n).GetAfficher();
    // Une grille restée vide ne prouverait rien.
    const qsizetype noires = avant.count(QLatin1Char('.')), vides = avant.count(QLatin1Char(' '));
    // The letters are what remains, since Permise accepts only blanks, dots and capitals. The
    // casts match %lld.
    qInfo("à la fin : %lld cases noires, %lld lettres, %lld vides", qlonglong(noires),
          qlonglong(400 - noires - vides), qlonglong(vides));
    // Asks for at least one black case and one letter: with 50 black cases, 350 blanks would fail
    // and 349 would pass.
    QVERIFY(noires > 0 && vides < 400 - noires);
    const QString chemin = dossier.filePath(QStringLiteral("endurance.qdo"));
    g.dialogues.nomsDeFichiers.enqueue(chemin);
    g.f->Menus().MenuEnregistrer->trigger();
    QVERIFY2(g.dialogues.erreurs.isEmpty(),
             qPrintable(QStringLiteral("graine %1 : %2").arg(graine).arg(g.dialogues.erreurs.join('\n'))));
    QVERIFY(!g.f->Session().grille().modifiee());

    QFile fichier(chemin);
    QVERIFY(fichier.open(QIODevice::ReadOnly));
    // Splitting on the line feed leaves the carriage return at the end of each line, hence the
    // "\r" in the expected text below.
    const QList<QByteArray> lignes = fichier.readAll().split('\n');
    QVERIFY(lignes.size() >= 10);
    QStringList champs;
    for (const QChar c : avant)
        champs << QString(c);
    // The tenth line holds the 400 cases separated by 399 commas: an A, a black case and a blank
    // would read "A,., ".
    QCOMPARE(QString::fromLatin1(lignes.at(9)), champs.join(QLatin1Char(',')) + QLatin1Char('\r'));

    // Une autre grille, pour que la réouverture reconstruise tout.
    g.dialogues.actionsModales.enqueue(RemplirPreferences("5", "5"));
    g.f->Menus().MenuNouveau->trigger();
    // Makes sure the large grid is gone: the 20 × 20 found after reopening can then only come from
    // the file.
    QCOMPARE(g.f->Session().grille().nbLigs(), 5);
    g.dialogues.nomsDeFichiers.enqueue(chemin);
    g.f->Menus().MenuOuvrir->trigger();
    QVERIFY2(g.dialogues.erreurs.isEmpty(), qPrintable(g.dialogues.erreurs.join('\n')));
    QCOMPARE(g.f->Session().grille().nbLigs(), 20);
    QCOMPARE(g.f->Session().grille().nbCols(), 20);
    QString apres;
    for (int n = 0; n < 400; ++n)
        apres += g.c(n).GetAfficher();
    if (apres != avant)
        QFAIL(qPrintable(QStringLiteral("graine %1 : la grille rouverte diffère\navant : %2\naprès : %3")
                             .arg(graine)
                             .arg(avant, apres)));
    // Stricter than Incoherence, which tolerates a "." without the black mark. After reopening,
    // the two must agree both ways: a dot is black and anything else is not.
    for (int n = 0; n < 400; ++n)
        QVERIFY2(g.c(n).GetFixe() == (apres.at(n) == QLatin1Char('.')),
                 qPrintable(QStringLiteral("graine %1 : case %2 rouverte").arg(graine).arg(n)));
    // The reopened grid must also pass the checks made after each event, such as an active case
    // between 0 and 399.
    erreur = Incoherence(g);
    QVERIFY2(erreur.isEmpty(), qPrintable(QStringLiteral("graine %1 : %2").arg(graine).arg(erreur)));
}

QTEST_MAIN(TestEnduranceGrille)
#include "test_endurance_grille.moc"
