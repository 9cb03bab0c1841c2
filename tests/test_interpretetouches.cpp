// Ce que devient chaque touche, et chaque suite de touches, dans la grille : une commande par événement.
#include "noyau/interpretetouches.h"

#include <QTest>

namespace {
// Un appui ou un relâchement, tel que la fenêtre le reçoit.
struct Etape {
    // A step is a press unless told otherwise. Relache is the one helper that clears this, and
    // both test bodies read it to choose between appui and relache.
    bool appui = true;
    ToucheRecue touche;
    bool definition = false; // une définition s'écrit
};

// Builds a press from a Qt key, the text it typed and the modifiers held. The system code and the
// shortcut flag keep the defaults of ToucheRecue, so a row that needs them wraps the result in one
// of the helpers below.
Etape Appui(int cle, const QString &texte = {}, Qt::KeyboardModifiers mod = Qt::NoModifier)
{
    Etape e;
    e.touche.cle = cle;
    e.touche.texte = texte;
    e.touche.modificateurs = mod;
    return e;
}

// A release is a press with no text and the flag turned over. The modifiers are those still held
// once the key is up, which is why the rows release Ctrl itself with none.
Etape Relache(int cle, Qt::KeyboardModifiers mod = Qt::NoModifier)
{
    Etape e = Appui(cle, {}, mod);
    e.appui = false;
    return e;
}

// Takes its step by value and returns the changed copy, like the two helpers after it, so they
// nest in any order, as in PendantUneDefinition(Raccourci(...)).
Etape Raccourci(Etape e)
{
    e.touche.raccourci = true;
    return e;
}

Etape PendantUneDefinition(Etape e)
{
    e.definition = true;
    return e;
}

Etape CodeDuSysteme(Etape e, std::uint16_t code)
{
    e.touche.codeSysteme = code;
    return e;
}

// La commande dite en clair : « rien », « écrire OE », « toucher 65 », précédée de « lâcher 17, » quand
// Ctrl ou Alt seule prend effet d'abord.
QString EnClair(const CommandeClavier &c)
{
    QString texte;
    // The released modifier is optional and comes with the main command rather than replacing it:
    // one event can give « lâcher 17, toucher 65 ». Dropping this prefix would make that case look
    // like a plain letter.
    if (c.modificateurLache)
        texte = QStringLiteral("lâcher %1, ").arg(c.modificateurLache->code);
    switch (c.genre) {
    case CommandeClavier::Genre::Rien: return texte + QStringLiteral("rien");
    case CommandeClavier::Genre::Ecrire:
        // The capitals can be more than one letter: œ gives OE, which fills two cells.
        return texte + QStringLiteral("écrire ") + QString::fromLatin1(c.capitales);
    case CommandeClavier::Genre::Toucher: return texte + QStringLiteral("toucher %1").arg(c.frappe.code);
    case CommandeClavier::Genre::PourLeRaccourci: return texte + QStringLiteral("raccourci");
    case CommandeClavier::Genre::PourLaDefinition: return texte + QStringLiteral("définition");
    case CommandeClavier::Genre::Selectionner:
        return texte + QStringLiteral("sélectionner %1").arg(c.frappe.code);
    }
    // Reached only by a genre that no case handles. The switch has no default, so a compiler that
    // warns about unhandled enumerators can point out a new one.
    return texte;
}

const Qt::KeyboardModifiers Ctrl = Qt::ControlModifier;
const Qt::KeyboardModifiers Alt = Qt::AltModifier;
const Qt::KeyboardModifiers Maj = Qt::ShiftModifier;
const Qt::KeyboardModifiers AltGr = Qt::GroupSwitchModifier;
} // namespace

// QTest stores each column value in a QVariant, so both the step and the list of steps must be
// declared as metatypes before addColumn and QFETCH use them. The macro specialises a Qt template
// and therefore has to stay outside the anonymous namespace.
Q_DECLARE_METATYPE(Etape)
Q_DECLARE_METATYPE(QList<Etape>)

class TestInterpreteTouches : public QObject {
    Q_OBJECT
private slots:
    // QTest pairs a slot with the one of the same name ending in _data and runs it once per row,
    // so the two must be renamed together.
    void uneTouche_data();
    void uneTouche();
    void suiteDeTouches_data();
    void suiteDeTouches();
    void toucheQueLaCartePrendPourUneCommande();
};

void TestInterpreteTouches::uneTouche_data()
{
    // Each row must supply its values in the order of these columns and with exactly these types.
    // A plain literal fits the QString column only because QTest converts it.
    QTest::addColumn<Etape>("etape");
    QTest::addColumn<QString>("commande");
    QTest::newRow("lettre") << Appui(Qt::Key_A, "a") << "toucher 65";
    // With Ctrl held, the text is the control character 1 and not « a », so the expected 65 has to
    // come from the key.
    QTest::newRow("lettre avec Ctrl, sans raccourci") << Appui(Qt::Key_A, "\x01", Ctrl) << "toucher 65";
    QTest::newRow("é") << Appui(Qt::Key_Eacute, "é") << "écrire E";
    QTest::newRow("ç") << Appui(Qt::Key_Ccedilla, "ç") << "écrire C";
    // Here the key says nothing, so the text alone must lead to OE. In the ê row below it is the
    // reverse: the key is a plain E, and the accented text makes it a letter to write rather than
    // code 69.
    QTest::newRow("œ, touche sans code Qt") << Appui(Qt::Key_unknown, "œ") << "écrire OE";
    QTest::newRow("æ d'AltGr+a") << Appui(Qt::Key_AE, "æ", AltGr) << "écrire AE";
    QTest::newRow("ø d'AltGr+o") << Appui(Qt::Key_Ooblique, "ø", AltGr) << "écrire O";
    QTest::newRow("ê composé, sur la touche E") << Appui(Qt::Key_E, "ê") << "écrire E";
    QTest::newRow("Ê de Verr Maj") << Appui(Qt::Key_Ecircumflex, "Ê") << "écrire E";
    // ß is not turned into capitals, and the press still yields a command, with code 0, instead of
    // « rien ».
    QTest::newRow("ß, sans place : avance") << Appui(Qt::Key_ssharp, "ß") << "toucher 0";
    QTest::newRow("touche morte ^") << Appui(Qt::Key_Dead_Circumflex) << "rien";
    QTest::newRow("touche morte ¨, avec Maj") << Appui(Qt::Key_Dead_Diaeresis, {}, Maj) << "rien";
    QTest::newRow("touche morte `") << Appui(Qt::Key_Dead_Grave) << "rien";
    QTest::newRow("touche morte ´") << Appui(Qt::Key_Dead_Acute) << "rien";
    QTest::newRow("touche morte ~") << Appui(Qt::Key_Dead_Tilde) << "rien";
    QTest::newRow("touche morte ¸") << Appui(Qt::Key_Dead_Cedilla) << "rien";
    QTest::newRow("touche morte ˍ") << Appui(Qt::Key_Dead_Longsolidusoverlay) << "rien";
    // A system code does not bring a dead key back to life: it stays without effect even when 221
    // comes with it.
    QTest::newRow("touche morte, code du système")
        << CodeDuSysteme(Appui(Qt::Key_Dead_Circumflex), 221) << "rien";
    QTest::newRow("AltGr") << Appui(Qt::Key_AltGr, {}, AltGr) << "rien";
    // The key must be recognised by itself, since its own modifier may not be set yet when it goes
    // down. The same holds for Shift a few rows below.
    QTest::newRow("AltGr, sans son modificateur") << Appui(Qt::Key_AltGr) << "rien";
    QTest::newRow("changement de groupe") << Appui(Qt::Key_Mode_switch) << "rien";
    QTest::newRow("touche de composition") << Appui(Qt::Key_Multi_key) << "rien";
    QTest::newRow("Maj") << Appui(Qt::Key_Shift, {}, Maj) << "rien";
    QTest::newRow("Maj, sans son modificateur (X11)") << Appui(Qt::Key_Shift) << "rien";
    QTest::newRow("Maj+A") << Appui(Qt::Key_A, "A", Maj) << "rien";
    QTest::newRow("Maj+Suppr") << Appui(Qt::Key_Delete, {}, Maj) << "rien";
    QTest::newRow("Maj+flèche gauche") << Appui(Qt::Key_Left, {}, Maj) << "sélectionner 37";
    QTest::newRow("Maj+flèche haut") << Appui(Qt::Key_Up, {}, Maj) << "sélectionner 38";
    QTest::newRow("Maj+flèche droite") << Appui(Qt::Key_Right, {}, Maj) << "sélectionner 39";
    QTest::newRow("Maj+flèche bas") << Appui(Qt::Key_Down, {}, Maj) << "sélectionner 40";
    // Qt adds KeypadModifier to keys of the keypad, so Shift has to be recognised among the flags,
    // not by comparing the whole set with Maj. Ctrl or Alt added to Shift, on the other hand,
    // cancels the selection.
    QTest::newRow("Maj+flèche du pavé")
        << Appui(Qt::Key_Down, {}, Maj | Qt::KeypadModifier) << "sélectionner 40";
    QTest::newRow("Ctrl+Maj+flèche") << Appui(Qt::Key_Right, {}, Ctrl | Maj) << "rien";
    QTest::newRow("Alt+Maj+flèche") << Appui(Qt::Key_Right, {}, Alt | Maj) << "rien";
    // Qt reports Shift+Tab as Key_Backtab, a key distinct from Key_Tab, so it needs its own row.
    QTest::newRow("Maj+Tab") << Appui(Qt::Key_Backtab, {}, Maj) << "rien";
    QTest::newRow("Maj+flèche, pendant une définition")
        << PendantUneDefinition(Appui(Qt::Key_Left, {}, Maj)) << "définition";
    QTest::newRow("Échap") << Appui(Qt::Key_Escape) << "toucher 27";
    QTest::newRow("Verr Maj : avance") << Appui(Qt::Key_CapsLock) << "toucher 20";
    QTest::newRow("Ctrl : attend la suite") << Appui(Qt::Key_Control, {}, Ctrl) << "rien";
    QTest::newRow("Alt : attend la suite") << Appui(Qt::Key_Alt, {}, Alt) << "rien";
    QTest::newRow("touche Windows : avance") << Appui(Qt::Key_Meta) << "toucher 91";
    QTest::newRow("Suppr") << Appui(Qt::Key_Delete) << "toucher 46";
    QTest::newRow("Inser") << Appui(Qt::Key_Insert) << "toucher 45";
    QTest::newRow("Espace") << Appui(Qt::Key_Space, " ") << "toucher 32";
    QTest::newRow("point") << Appui(Qt::Key_Period, ".") << "toucher 190";
    // Same key and same text as the row above; only KeypadModifier separates 110 from 190.
    // Likewise a digit of the keypad counts from 96, so 4 gives 100.
    QTest::newRow("point du pavé") << Appui(Qt::Key_Period, ".", Qt::KeypadModifier) << "toucher 110";
    QTest::newRow("4 du pavé") << Appui(Qt::Key_4, "4", Qt::KeypadModifier) << "toucher 100";
    QTest::newRow("flèche gauche") << Appui(Qt::Key_Left) << "toucher 37";
    QTest::newRow("Tab") << Appui(Qt::Key_Tab, "\t") << "toucher 9";
    QTest::newRow("retour arrière") << Appui(Qt::Key_Backspace, "\b") << "toucher 8";
    QTest::newRow("F5") << Appui(Qt::Key_F5) << "toucher 116";
    QTest::newRow("code du système (Windows)") << CodeDuSysteme(Appui(Qt::Key_X, "x"), 88) << "toucher 88";
    QTest::newRow("raccourci") << Raccourci(Appui(Qt::Key_S, "\x13", Ctrl)) << "raccourci";
    QTest::newRow("menu par Alt+lettre") << Raccourci(Appui(Qt::Key_F, "f", Alt)) << "raccourci";
    QTest::newRow("lettre, pendant une définition")
        << PendantUneDefinition(Appui(Qt::Key_A, "a")) << "définition";
    QTest::newRow("Échap, pendant une définition")
        << PendantUneDefinition(Appui(Qt::Key_Escape)) << "définition";
    // The definition comes before the shortcut: the flag is set, yet the command goes to the
    // definition.
    QTest::newRow("raccourci, pendant une définition")
        << PendantUneDefinition(Raccourci(Appui(Qt::Key_F, "f", Alt))) << "définition";
    QTest::newRow("Ctrl, pendant une définition")
        << PendantUneDefinition(Appui(Qt::Key_Control, {}, Ctrl)) << "définition";
    QTest::newRow("relâchement d'une lettre") << Relache(Qt::Key_A) << "rien";
    // A release counts only after its own press, so a Ctrl pressed elsewhere, before the window
    // had the keyboard, does nothing here.
    QTest::newRow("relâchement de Ctrl jamais enfoncée") << Relache(Qt::Key_Control) << "rien";
}

void TestInterpreteTouches::uneTouche()
{
    QFETCH(Etape, etape);
    QFETCH(QString, commande);
    // The interpreter remembers a waiting Ctrl or Alt between calls. A new one per row keeps a row
    // from depending on those before it.
    InterpreteTouches interprete;
    const CarteTouches carte = CarteTouches::ParDefaut();
    const CommandeClavier c = etape.appui ? interprete.appui(etape.touche, carte, etape.definition)
                                          : interprete.relache(etape.touche, etape.definition);
    QCOMPARE(EnClair(c), commande);
}

void TestInterpreteTouches::suiteDeTouches_data()
{
    // The two lists run in parallel: one expected command per step, « rien » included, so both
    // must have the same length.
    QTest::addColumn<QList<Etape>>("etapes");
    QTest::addColumn<QStringList>("commandes");
    QTest::newRow("Ctrl seule avance au relâchement")
        << QList<Etape>{Appui(Qt::Key_Control, {}, Ctrl), Relache(Qt::Key_Control)}
        << QStringList{"rien", "toucher 17"};
    QTest::newRow("Alt seule avance au relâchement")
        << QList<Etape>{Appui(Qt::Key_Alt, {}, Alt), Relache(Qt::Key_Alt)}
        << QStringList{"rien", "toucher 18"};
    // The shortcut uses up the waiting Ctrl: its release at the end gives « rien » where Ctrl
    // alone gives « toucher 17 ».
    QTest::newRow("Ctrl qui commence un raccourci n'avance pas")
        << QList<Etape>{Appui(Qt::Key_Control, {}, Ctrl), Raccourci(Appui(Qt::Key_S, "\x13", Ctrl)),
                        Relache(Qt::Key_S, Ctrl), Relache(Qt::Key_Control)}
        << QStringList{"rien", "raccourci", "rien", "rien"};
    // Ctrl takes effect at the moment the letter goes down, in the same command as 65. Its later
    // release must then give nothing, or it would advance twice.
    QTest::newRow("Ctrl puis une lettre : Ctrl avance, la lettre s'écrit")
        << QList<Etape>{Appui(Qt::Key_Control, {}, Ctrl), Appui(Qt::Key_A, "\x01", Ctrl),
                        Relache(Qt::Key_A, Ctrl), Relache(Qt::Key_Control)}
        << QStringList{"rien", "lâcher 17, toucher 65", "rien", "rien"};
    QTest::newRow("Ctrl tenue avec Maj attend encore")
        << QList<Etape>{Appui(Qt::Key_Control, {}, Ctrl), Appui(Qt::Key_Shift, {}, Ctrl | Maj),
                        Relache(Qt::Key_Shift, Ctrl), Relache(Qt::Key_Control)}
        << QStringList{"rien", "rien", "rien", "toucher 17"};
    // Windows sends AltGr as Ctrl then Alt. Both wait, and the written œ drops them: no « lâcher »
    // prefix before OE, and neither release gives 17 or 18.
    QTest::newRow("AltGr de Windows (Ctrl puis Alt), puis œ : deux cases, rien avant")
        << QList<Etape>{Appui(Qt::Key_Control, {}, Ctrl),  Appui(Qt::Key_Alt, {}, Ctrl | Alt),
                        Appui(Qt::Key_O, "œ", Ctrl | Alt), Relache(Qt::Key_O, Ctrl | Alt),
                        Relache(Qt::Key_Alt, Ctrl),        Relache(Qt::Key_Control)}
        << QStringList{"rien", "rien", "écrire OE", "rien", "rien", "rien"};
    QTest::newRow("AltGr de X11, puis œ")
        << QList<Etape>{Appui(Qt::Key_AltGr, {}, AltGr), Appui(Qt::Key_unknown, "œ", AltGr),
                        Relache(Qt::Key_unknown, AltGr), Relache(Qt::Key_AltGr)}
        << QStringList{"rien", "écrire OE", "rien", "rien"};
    QTest::newRow("^ puis e, comme X11 les donne")
        << QList<Etape>{Appui(Qt::Key_Dead_Circumflex), Relache(Qt::Key_Dead_Circumflex),
                        Appui(Qt::Key_E, "e"), Relache(Qt::Key_E)}
        << QStringList{"rien", "rien", "toucher 69", "rien"};
    QTest::newRow("^ puis ê composé par le système")
        << QList<Etape>{Appui(Qt::Key_Dead_Circumflex), Appui(Qt::Key_E, "ê")}
        << QStringList{"rien", "écrire E"};
    // Shift goes up first, so the dead key pressed as ¨ is released as ^. Press and release do not
    // carry the same Qt key, and the release must still give « rien ».
    QTest::newRow("¨ (Maj+^) puis i")
        << QList<Etape>{Appui(Qt::Key_Shift, {}, Maj), Appui(Qt::Key_Dead_Diaeresis, {}, Maj),
                        Relache(Qt::Key_Shift), Relache(Qt::Key_Dead_Circumflex), Appui(Qt::Key_I, "i")}
        << QStringList{"rien", "rien", "rien", "rien", "toucher 73"};
    QTest::newRow("une touche morte ne lâche pas Ctrl")
        << QList<Etape>{Appui(Qt::Key_Control, {}, Ctrl), Appui(Qt::Key_Dead_Circumflex, {}, Ctrl),
                        Relache(Qt::Key_Control)}
        << QStringList{"rien", "rien", "toucher 17"};
    // The key that goes to the definition also ends the wait, so Ctrl released after the
    // definition has closed does not move the grid.
    QTest::newRow("Ctrl en attente quand une définition s'ouvre : elle n'avance plus")
        << QList<Etape>{Appui(Qt::Key_Control, {}, Ctrl), PendantUneDefinition(Appui(Qt::Key_A, "a")),
                        Relache(Qt::Key_Control)}
        << QStringList{"rien", "définition", "rien"};
    // The first release goes to the definition and forgets the waiting Ctrl. The second, outside
    // the definition, shows that nothing was left of it.
    QTest::newRow("Ctrl relâchée pendant une définition : pour la définition")
        << QList<Etape>{Appui(Qt::Key_Control, {}, Ctrl), PendantUneDefinition(Relache(Qt::Key_Control)),
                        Relache(Qt::Key_Control)}
        << QStringList{"rien", "définition", "rien"};
}

void TestInterpreteTouches::suiteDeTouches()
{
    QFETCH(QList<Etape>, etapes);
    QFETCH(QStringList, commandes);
    // One interpreter serves the whole sequence, in order, because the state left by each step is
    // what these rows check.
    InterpreteTouches interprete;
    const CarteTouches carte = CarteTouches::ParDefaut();
    QStringList obtenues;
    for (const Etape &e : etapes)
        obtenues << EnClair(e.appui ? interprete.appui(e.touche, carte, e.definition)
                                    : interprete.relache(e.touche, e.definition));
    QCOMPARE(obtenues, commandes);
}

// La touche é d'un clavier AZERTY (code 50) donnée à Suppr : elle noircit, elle n'écrit pas E.
void TestInterpreteTouches::toucheQueLaCartePrendPourUneCommande()
{
    InterpreteTouches interprete;
    CarteTouches carte = CarteTouches::ParDefaut();
    // Gives code 50 to the Suppr command in this copy of the map only; the default map used
    // further down is unchanged.
    carte.RgToucheSuppr = 50;
    // The step carries no system code, so the interpreter has to find 50 from the key or its text
    // before it can look it up in the map.
    const ToucheRecue e = Appui(Qt::Key_Eacute, "é").touche;
    QCOMPARE(EnClair(interprete.appui(e, carte, false)), QStringLiteral("toucher 50"));
    // Same interpreter and same key, with the default map: é is a letter again. The map is read at
    // each call, so a changed setting applies from the next press.
    QCOMPARE(EnClair(interprete.appui(e, CarteTouches::ParDefaut(), false)), QStringLiteral("écrire E"));
}

// Runs with a QCoreApplication, so these tests need no display. The .moc include below is required
// because the Q_OBJECT class is declared in a .cpp.
QTEST_GUILESS_MAIN(TestInterpreteTouches)
#include "test_interpretetouches.moc"
