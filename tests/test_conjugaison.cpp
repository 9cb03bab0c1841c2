/*
 * Checks what AnalyserAjout makes of a typed entry, either a plain word or "verb/model number". An
 * accepted entry yields lines made of a letter count, a tab and the word in unaccented capitals; a
 * refused one yields a message and no lines. Some tests also ask FormeNormalisee for a single cell
 * of a conjugation, and one walks the table of model verbs through Aboutir. The expected texts and
 * forms are written out by hand, so a change in wording, order or count of lines shows up here. No
 * state is kept between tests: each one builds its own results.
 */
#include "noyau/conjugaison.h"
#include "noyau/tableconjugaison.h"

#include <QTest>

// Qt Test runs the private slots as tests, in the order they are declared. Q_OBJECT is what makes
// them discoverable, so a test moved out of that section, or declared without being a slot, would
// silently stop running.
class TestConjugaison : public QObject {
    Q_OBJECT
private slots:
    void jeter();
    void ceder();
    void assoirEtSaSecondeConjugaison();
    void mourir();
    // Qt pairs a slot X with X_data by name alone: the _data slot fills a table, then X runs once
    // per row. Renaming one without the other breaks the pairing, and QFETCH in X then finds no
    // data.
    void motsSimples_data();
    void motsSimples();
    void messages_data();
    void messages();
    void verbeQuiNeVaPasAuModele_data();
    void verbeQuiNeVaPasAuModele();
    void familleDuModele_data();
    void familleDuModele();
    void verbesDeLaFamilleAcceptes_data();
    void verbesDeLaFamilleAcceptes();
    void casseEtAccentsNeComptentPas_data();
    void casseEtAccentsNeComptentPas();
    void pronominaux_data();
    void pronominaux();
    void participesPasses_data();
    void participesPasses();
    void formesEntieresDUnAutreVerbe_data();
    void formesEntieresDUnAutreVerbe();
    void lesVerbesDesModelesGardentLeursFormes();
    void particularites();
};

// Covers the complete output of a verb whose consonant doubles: JETTE before a silent ending, but
// JETONS and JETEZ with a single T.
void TestConjugaison::jeter()
{
    const ResultatAjout r = AnalyserAjout(QStringLiteral("jeter/16"));
    QVERIFY(r.message.isEmpty());
    // The infinitive comes first, then the six persons of the present. JETTE appears twice, for
    // the first and third persons, so repeated forms are kept. The parentheses around the list are
    // required: without them the preprocessor would cut the macro arguments at the commas inside
    // the braces.
    QCOMPARE(r.lignes.mid(0, 7), (QStringList{"5\tJETER", "5\tJETTE", "6\tJETTES", "5\tJETTE", "6\tJETONS",
                                              "5\tJETEZ", "7\tJETTENT"}));
    QCOMPARE(r.lignes.last(), QStringLiteral("6\tJETEES"));
    QCOMPARE(r.lignes.size(), 51);
    // Les espaces autour de la barre s'en vont d'abord.
    QCOMPARE(AnalyserAjout(QStringLiteral(" jeter / 16 ")).lignes, r.lignes);
}

// The model turns é into è, but the output carries no accents, so what can be seen here is that
// the right letters remain around the changed vowel.
void TestConjugaison::ceder()
{
    const ResultatAjout r = AnalyserAjout(QStringLiteral("céder/11"));
    QCOMPARE(r.lignes.mid(0, 2), (QStringList{"5\tCEDER", "4\tCEDE"}));
    // The arguments are the verb, the model and the cell. Cell 1 is the first person of the
    // present, cell 19 the first person of the future: both must keep the whole stem ACCRET of a
    // verb other than the model's own.
    QCOMPARE(FormeNormalisee(QStringLiteral("accréter"), 11, 1), QByteArray("ACCRETE"));
    QCOMPARE(FormeNormalisee(QStringLiteral("accréter"), 11, 19), QByteArray("ACCRETERAI"));
}

// Model 51 carries two conjugations, so one entry produces two runs of lines placed end to end,
// each opening with its infinitive.
void TestConjugaison::assoirEtSaSecondeConjugaison()
{
    // The typed spelling has no E, yet the first run must still open with ASSEOIR: the entry is
    // brought back to the model's spelling before it is conjugated.
    const ResultatAjout r = AnalyserAjout(QStringLiteral("assoir/51"));
    QVERIFY(r.message.isEmpty());
    QCOMPARE(r.lignes.mid(0, 5),
             (QStringList{"7\tASSEOIR", "7\tASSIEDS", "7\tASSIEDS", "6\tASSIED", "8\tASSEYONS"}));
    // Le modèle 51 n'a pas de case vide : 51 lignes, puis la seconde conjugaison (96) avec son propre
    // infinitif.
    QCOMPARE(r.lignes.mid(51, 5),
             (QStringList{"6\tASSOIR", "6\tASSOIS", "6\tASSOIS", "6\tASSOIT", "8\tASSOYONS"}));
    // Le 96 n'a ni passé simple, ni subjonctif imparfait, ni participe passé.
    QCOMPARE(r.lignes.size(), 51 + 1 + 50 - 16);
    // Both spellings of the infinitive must give the same lines in the same order, here 51 + 1 +
    // 50 - 16 = 86 of them.
    QCOMPARE(AnalyserAjout(QStringLiteral("asseoir/51")).lignes, r.lignes);
}

// The stem itself changes between cells: MEURS in cell 1, MOURONS in cell 4, and MORT in cell 47,
// which shares only its first letter and the R with the infinitive.
void TestConjugaison::mourir()
{
    const ResultatAjout r = AnalyserAjout(QStringLiteral("mourir/30"));
    QCOMPARE(r.lignes.at(1), QStringLiteral("5\tMEURS"));
    QCOMPARE(r.lignes.at(4), QStringLiteral("7\tMOURONS"));
    QCOMPARE(FormeNormalisee(QStringLiteral("mourir"), 30, 47), QByteArray("MORT"));
}

// Entries without a slash are plain words and give exactly one line. The number counts the letters
// left after cleaning, not the characters typed: aujourd'hui has 11 characters but counts 10.
void TestConjugaison::motsSimples_data()
{
    // The column type must match what QFETCH asks for later. Qt Test turns the narrow literals
    // streamed into a QString column into QString from UTF-8, which is why accented text can be
    // written directly.
    QTest::addColumn<QString>("saisie");
    QTest::addColumn<QString>("ligne");
    QTest::newRow("trait d'union") << "porte-monnaie"
                                   << "12\tPORTEMONNAIE";
    QTest::newRow("apostrophe") << "aujourd'hui"
                                << "10\tAUJOURDHUI";
    QTest::newRow("apostrophe typographique") << "aujourd\u2019hui"
                                              << "10\tAUJOURDHUI";
    QTest::newRow("apostrophe des modificateurs") << "aujourd\u02BChui"
                                                  << "10\tAUJOURDHUI";
    // U+2010 is the Unicode hyphen and U+2011 its non-breaking form; both must vanish just like
    // the ASCII hyphen.
    QTest::newRow("trait d'union d'Unicode et insécable") << "porte\u2010mon\u2011naie"
                                                          << "12\tPORTEMONNAIE";
    QTest::newRow("accent tapé en deux temps") << "ce\u0300de"
                                               << "4\tCEDE";
    QTest::newRow("majuscule accentuée en deux temps") << "E\u0301LAN"
                                                       << "4\tELAN";
    // The ligature becomes two letters, so five typed characters count as 6. Counting before the
    // expansion would give the wrong number.
    QTest::newRow("ligature") << "œuvre"
                              << "6\tOEUVRE";
}

// Comparing the whole list, rather than its first element, also proves that nothing else was
// added.
void TestConjugaison::motsSimples()
{
    QFETCH(QString, saisie);
    QFETCH(QString, ligne);
    const ResultatAjout r = AnalyserAjout(saisie);
    QVERIFY(r.message.isEmpty());
    QCOMPARE(r.lignes, QStringList{ligne});
}

// These rows give the complete message, since the test compares it for equality. Changing a single
// space in the wording means changing it here too.
void TestConjugaison::messages_data()
{
    QTest::addColumn<QString>("saisie");
    QTest::addColumn<QString>("message");
    const QString numerique = QStringLiteral("Le numéro de conjugaison doit être numérique");
    const QString bornes = QStringLiteral("Le numéro de conjugaison doit être compris entre 3 et 95");
    QTest::newRow("jeter/2") << "jeter/2" << bornes;
    // 96 is just past the upper bound. It exists as the second conjugation of model 51, but cannot
    // be typed as a number of its own.
    QTest::newRow("jeter/96") << "jeter/96" << bornes;
    QTest::newRow("jeter/") << "jeter/" << numerique;
    QTest::newRow("jeter/x") << "jeter/x" << numerique;
    // With two slashes, what should be the number is not one, so the entry gets the numeric
    // message although it ends in a valid 3.
    QTest::newRow("a/b/3") << "a/b/3" << numerique;
    // Rien qui devienne une ligne de zéro lettre, ni un « ? » muet.
    QTest::newRow("rien que des séparateurs") << " - ' "
                                              << "« - ' » n'a aucune lettre : ce n'est pas un mot.";
    QTest::newRow("un tiret seul") << "-"
                                   << "« - » n'a aucune lettre : ce n'est pas un mot.";
    // The number 11 is valid, so this shows that a verb without letters is refused even when the
    // model is fine.
    QTest::newRow("verbe sans lettre") << "-/11"
                                       << "« - » n'a aucune lettre : ce n'est pas un mot.";
    // The eszett is refused, not turned into SS, and the message gives its code point as well as
    // the character.
    QTest::newRow("eszett") << QStringLiteral("straße")
                            << QStringLiteral(
                                   "Le caractère U+00DF « ß » (eszett) n'a pas de place dans un mot.");
}

// A refusal must be complete: the message alone is not enough, the list of lines has to be empty
// as well, so that no partial conjugation gets through.
void TestConjugaison::messages()
{
    QFETCH(QString, saisie);
    QFETCH(QString, message);
    const ResultatAjout r = AnalyserAjout(saisie);
    QCOMPARE(r.message, message);
    QVERIFY(r.lignes.isEmpty());
}

// The message column holds only a fragment here, because the test looks for it inside the real
// message. A row may therefore leave out the start or the end of a long sentence.
void TestConjugaison::verbeQuiNeVaPasAuModele_data()
{
    QTest::addColumn<QString>("saisie");
    QTest::addColumn<QString>("message");
    const QString forme = QStringLiteral("ne se conjugue pas sur le modèle");
    QTest::newRow("voyelle absente : planter/11") << "planter/11"
                                                  << "Le verbe « planter » ne se conjugue pas sur le modèle "
                                                     "11 (« céder ») : il n'a pas la voyelle « é » "
                                                     "que ce modèle change devant sa terminaison.";
    // The letter to double would be the one before -er, and here there is none. The row guards the
    // case where looking for that letter would run off the start of the word.
    QTest::newRow("rien devant la lettre doublée") << "er/16"
                                                   << "ne vaut que pour les verbes en -eler, -eter";
    QTest::newRow("la terminaison seule : er/3") << "er/3"
                                                 << "Le verbe « er » ne se conjugue pas sur le modèle 3 (« "
                                                    "chanter ») : il n'a pas de radical devant la "
                                                    "terminaison du modèle.";
    // La terminaison du verbe n'est pas celle du modèle : rien n'est ajouté.
    QTest::newRow("bâtir/3") << "bâtir/3"
                             << "« bâtir » ne se termine pas comme « chanter », le verbe du modèle 3.";
    // Model 20 refuses in two ways: refaire fails on its ending, while installer, further down,
    // does end in -aller and needs the narrower rule that the model serves only aller.
    QTest::newRow("refaire/20") << "refaire/20"
                                << "« refaire » ne se termine pas comme « aller », le verbe du modèle 20.";
    QTest::newRow("plus court que la terminaison")
        << "r/59"
        << "« r » ne se termine pas comme « rendre », le verbe du modèle 59.";
    // La seconde conjugaison d'un modèle refuse au nom du modèle tapé.
    QTest::newRow("planter/6 : payer se termine en -yer")
        << "planter/6"
        << "Le modèle 6 (« payer ») ne vaut que pour les verbes en -ayer : « planter » ne se conjugue pas "
           "ainsi.";
    // La famille du verbe a son modèle : il est nommé.
    QTest::newRow("grillager/3") << "grillager/3"
                                 << "« grillager » se conjugue comme « manger » : modèle 10.";
    QTest::newRow("lancer/3") << "lancer/3"
                              << "« lancer » se conjugue comme « placer » : modèle 9.";
    QTest::newRow("agréer/3") << "agréer/3"
                              << "« agréer » se conjugue comme « créer » : modèle 8.";
    QTest::newRow("balayer/3") << "balayer/3"
                               << "« balayer » se conjugue comme « payer » : modèle 6.";
    QTest::newRow("nettoyer/3") << "nettoyer/3"
                                << "« nettoyer » se conjugue comme « essuyer » : modèle 7.";
    QTest::newRow("renvoyer/3") << "renvoyer/3"
                                << "« renvoyer » se conjugue comme « envoyer » : modèle 19.";
    // A verb that is itself the model of another number gets its own message naming that number,
    // 21, rather than the "se conjugue comme" wording used for members of a family.
    QTest::newRow("finir/23") << "finir/23"
                              << "« finir » est le verbe du modèle 21 : il se conjugue sur ce modèle-là.";
    QTest::newRow("être/59")
        << "être/59"
        << "« être », verbe auxiliaire, n'a pas de modèle dans la table de vocabulon : ses formes (suis, "
           "es, est, sommes, été…) se tapent une à une, ou « lexique conjuguer être/2 » les donne toutes.";
    QTest::newRow("servir/23")
        << "servir/23"
        << "« servir » n'a pas de modèle dans la table : il se conjugue comme « dormir » (25) et "
           "« partir » (31), mais sur « v » (je sers, nous servons, servi, servie) ; tapez ses "
           "formes une à une.";
    // Verbs built on servir are refused like servir itself, even on the close model 25, because no
    // model in the table keeps its v.
    QTest::newRow("desservir/25") << "desservir/25"
                                  << "« desservir » n'a pas de modèle dans la table";
    QTest::newRow("gémir/25")
        << "gémir/25"
        << "Le modèle 25 (« dormir ») ne vaut que pour les verbes en -dormir : « gémir » "
           "ne se conjugue pas ainsi.";
    QTest::newRow("installer/20")
        << "installer/20"
        << "Le modèle 20 (« aller ») ne vaut que pour « aller » : « installer » ne se "
           "conjugue pas ainsi.";
    // The ending -voir fits other verbs that model 48 accepts, such as revoir, so the ending alone
    // cannot decide: devoir has to be recognised as the verb of model 40.
    QTest::newRow("devoir/48") << "devoir/48"
                               << "« devoir » est le verbe du modèle 40 : il se conjugue sur ce modèle-là.";
}

// The lines are checked first, then the fragment. QVERIFY2 prints the real message on failure,
// which shows at once which refusal was given instead.
void TestConjugaison::verbeQuiNeVaPasAuModele()
{
    QFETCH(QString, saisie);
    QFETCH(QString, message);
    const ResultatAjout r = AnalyserAjout(saisie);
    QVERIFY(r.lignes.isEmpty());
    QVERIFY2(r.message.contains(message), qPrintable(r.message));
}

// The number in each entry is a deliberately wrong model, and the second column is the one the
// refusal must name. Thus protéger/11 must point to 15, and promouvoir points to 42 from both 41
// and 48.
void TestConjugaison::familleDuModele_data()
{
    // Le verbe finit comme le motif du modèle, mais n'est pas de sa famille : le modèle de sa famille est
    // nommé, le plus précis quand plusieurs conviennent.
    QTest::addColumn<QString>("saisie");
    QTest::addColumn<int>("modele");
    // addRow formats its first argument like printf, so the verb goes through "%s" and is never
    // read as a format itself. The same narrow string serves as row name and, decoded from UTF-8,
    // as data.
    const auto ligne = [](const char *saisie, int modele) {
        QTest::addRow("%s", saisie) << QString::fromUtf8(saisie) << modele;
    };
    ligne("protéger/11", 15);
    ligne("assiéger/11", 15);
    ligne("voyager/4", 10);
    ligne("essayer/5", 6);
    ligne("nettoyer/19", 7);
    ligne("renvoyer/7", 19);
    ligne("tenir/21", 28);
    ligne("couvrir/21", 23);
    ligne("secourir/21", 33);
    ligne("endormir/21", 25);
    ligne("assaillir/37", 35);
    ligne("promouvoir/41", 42);
    ligne("apercevoir/48", 39);
    ligne("promouvoir/48", 42);
    ligne("rasseoir/53", 51);
    ligne("peindre/59", 62);
    ligne("combattre/59", 63);
    ligne("apprendre/59", 61);
    ligne("recoudre/59", 66);
    ligne("élire/59", 86);
    // This row and the next work in opposite directions: both verbs end in -naître, yet connaître
    // belongs to 71 and renaître to 72. A rule resting on that ending alone would get one of them
    // wrong.
    ligne("connaître/72", 71);
    ligne("renaître/71", 72);
    ligne("décrire/75", 79);
    ligne("luire/78", 77);
    ligne("construire/77", 78);
    ligne("interdire/82", 83);
    ligne("déconfire/80", 81);
}

// Closes the loop on the advice given to the user: the refusal must name a model, and following
// that advice must then succeed.
void TestConjugaison::familleDuModele()
{
    QFETCH(QString, saisie);
    QFETCH(int, modele);
    const ResultatAjout r = AnalyserAjout(saisie);
    QVERIFY(r.lignes.isEmpty());
    const QString verbe = saisie.section('/', 0, 0);
    // The table of model verbs starts at PremierModele, hence the subtraction to get an index. The
    // two-argument arg fills %1 and %2 in one pass, and the next call fills the %3 that is left.
    const QString attendu =
        QStringLiteral("« %1 » se conjugue comme « %2 » : modèle %3.")
            .arg(verbe, QString::fromUtf8(VerbeDuModele[std::size_t(modele - PremierModele)]))
            .arg(modele);
    QCOMPARE(r.message, attendu);
    // Le modèle nommé accepte le verbe.
    QVERIFY2(AnalyserAjout(verbe + '/' + QString::number(modele)).message.isEmpty(),
             qPrintable(AnalyserAjout(verbe + '/' + QString::number(modele)).message));
}

// The counterpart of the refusals: a family rule made too strict shows up here. Some verbs stand
// under two models, such as sortir and consentir under 26 and 31, so acceptance does not mean that
// a verb has a single model.
void TestConjugaison::verbesDeLaFamilleAcceptes_data()
{
    // Des verbes courants sur le modèle que leur donne une grammaire : aucun n'est refusé, même quand sa fin
    // ressemble à celle d'une autre famille (répartir, jaillir et bénir suivent finir).
    QTest::addColumn<int>("modele");
    QTest::addColumn<QString>("verbes");
    const auto ligne = [](int modele, const char *verbes) {
        // The model number names the row, so each model has one row and its verbs are packed into
        // one string. They must be separated by exactly one space, since the test splits on it and
        // an extra space would yield an empty verb.
        QTest::addRow("%d", modele) << modele << QString::fromUtf8(verbes);
    };
    ligne(3, "aimer parler interpeller");
    ligne(6, "essayer balayer effrayer");
    // balayer is accepted here as well as on 6, while balayer/3 is refused in favour of 6: a
    // refusal names one suitable model, not the only one.
    ligne(7, "employer appuyer ennuyer balayer");
    ligne(8, "agréer maugréer");
    ligne(9, "lancer avancer commencer");
    // protéger is accepted here and on 15, but refused on 11. Without accents, é and è give the
    // same letters, and what matters is the E kept after the G, as in PROTEGEONS.
    ligne(10, "voyager nager ranger protéger");
    ligne(11, "espérer accélérer révéler compléter");
    ligne(12, "mener lever peser promener");
    ligne(15, "abréger alléger assiéger piéger");
    ligne(16, "appeler épeler rejeter feuilleter");
    ligne(17, "geler peler modeler haleter racheter");
    // asservir ends in -servir, but it follows finir, so it must not be caught by the refusal
    // reserved for servir and desservir.
    ligne(21, "choisir grandir réussir bénir jaillir répartir assortir ralentir réjouir asservir");
    ligne(23, "offrir couvrir souffrir découvrir entrouvrir");
    ligne(24, "enfuir");
    ligne(25, "endormir rendormir");
    ligne(26, "sentir consentir ressentir démentir repentir sortir");
    ligne(27, "conquérir requérir");
    ligne(28, "tenir devenir obtenir appartenir convenir soutenir");
    ligne(29, "accueillir recueillir");
    ligne(31, "sortir repartir ressortir consentir");
    ligne(32, "revêtir dévêtir");
    ligne(33, "parcourir secourir accourir");
    ligne(35, "assaillir tressaillir");
    ligne(39, "apercevoir concevoir décevoir percevoir");
    ligne(42, "promouvoir");
    ligne(46, "équivaloir revaloir");
    ligne(48, "revoir entrevoir");
    ligne(53, "messeoir");
    ligne(54, "repleuvoir");
    ligne(59, "vendre perdre mordre attendre descendre fondre répondre tordre répandre entendre défendre");
    ligne(60, "corrompre interrompre");
    ligne(61, "apprendre comprendre surprendre reprendre");
    ligne(62, "peindre joindre plaindre éteindre atteindre rejoindre");
    ligne(63, "combattre abattre débattre");
    ligne(64, "promettre permettre admettre soumettre remettre commettre");
    ligne(65, "émoudre");
    ligne(66, "découdre recoudre");
    ligne(67, "dissoudre");
    ligne(69, "poursuivre");
    ligne(70, "survivre revivre");
    ligne(71, "connaître apparaître disparaître reconnaître");
    ligne(72, "renaître");
    ligne(73, "décroître recroître");
    ligne(75, "sourire");
    ligne(76, "exclure inclure");
    ligne(77, "reluire");
    ligne(78, "construire détruire cuire produire séduire traduire réduire introduire");
    ligne(79, "décrire inscrire prescrire souscrire");
    ligne(80, "circoncire");
    ligne(81, "déconfire");
    ligne(82, "redire");
    // interdire goes with 83 and redire with 82, although both end in -dire. The refusal of
    // interdire/82 earlier tests the other side of this boundary.
    ligne(83, "interdire médire prédire dédire");
    ligne(86, "élire relire");
    ligne(87, "accroire");
    ligne(89, "défaire refaire satisfaire contrefaire");
    ligne(90, "complaire déplaire");
    ligne(92, "distraire soustraire abstraire braire");
    ligne(93, "éclore enclore");
    ligne(94, "convaincre");
}

// One row covers several verbs, so the failure text starts with the verb concerned; the row name
// gives only the model. The loop stops at the first verb refused.
void TestConjugaison::verbesDeLaFamilleAcceptes()
{
    QFETCH(int, modele);
    QFETCH(QString, verbes);
    for (const QString &verbe : verbes.split(' ')) {
        const ResultatAjout r = AnalyserAjout(verbe + '/' + QString::number(modele));
        QVERIFY2(r.message.isEmpty() && !r.lignes.isEmpty(), qPrintable(verbe + " : " + r.message));
    }
}

// Each row pairs an entry with a reference that must give identical lines. The reference is the
// usual lower-case, accented spelling.
void TestConjugaison::casseEtAccentsNeComptentPas_data()
{
    QTest::addColumn<QString>("saisie");
    QTest::addColumn<QString>("reference");
    QTest::newRow("ceder/11") << "ceder/11"
                              << "céder/11";
    QTest::newRow("CÉDER/11") << "CÉDER/11"
                              << "céder/11";
    QTest::newRow("SEMER/12") << "SEMER/12"
                              << "semer/12";
    QTest::newRow("acquerir/27") << "acquerir/27"
                                 << "acquérir/27";
    // The é is typed as an e followed by a combining accent, and must be recognised as the vowel
    // that model 11 changes.
    QTest::newRow("céder en deux temps") << "ce\u0301der/11"
                                         << "céder/11";
    // Le verbe est lu en minuscules avant la règle du modèle : la capitale ne change rien aux formes.
    QTest::newRow("ASSEOIR/51") << "ASSEOIR/51"
                                << "asseoir/51";
    QTest::newRow("RASSEOIR/51") << "RASSEOIR/51"
                                 << "rasseoir/51";
    QTest::newRow("OFFRIR/23") << "OFFRIR/23"
                               << "offrir/23";
    // L'orthographe de 1990 : sursoir comme assoir.
    QTest::newRow("sursoir/52") << "sursoir/52"
                                << "surseoir/52";
}

// Le participe passé de chaque verbe, écrit d'après une grammaire : il s'accorde quand le verbe a un
// complément d'objet direct, même si celui du verbe type ne s'accorde pas ; les participes irréguliers de la
// famille remplacent ceux du modèle ; les verbes toujours intransitifs gardent le leur invariable.
void TestConjugaison::participesPasses_data()
{
    // The list follows the order masculine singular, feminine singular, masculine plural, feminine
    // plural, which is that of cells 47 to 50. An invariable participle has a single entry.
    QTest::addColumn<QString>("saisie");
    QTest::addColumn<QStringList>("participes");
    QTest::newRow("protéger sur siéger")
        << "protéger/15" << QStringList{"PROTEGE", "PROTEGEE", "PROTEGES", "PROTEGEES"};
    QTest::newRow("siéger, invariable") << "siéger/15" << QStringList{"SIEGE"};
    QTest::newRow("endormir sur dormir")
        << "endormir/25" << QStringList{"ENDORMI", "ENDORMIE", "ENDORMIS", "ENDORMIES"};
    QTest::newRow("rendormir sur dormir")
        << "rendormir/25" << QStringList{"RENDORMI", "RENDORMIE", "RENDORMIS", "RENDORMIES"};
    QTest::newRow("assaillir sur défaillir")
        << "assaillir/35" << QStringList{"ASSAILLI", "ASSAILLIE", "ASSAILLIS", "ASSAILLIES"};
    // INCLUS is both the singular and the plural of the masculine, and must appear twice:
    // identical cells are not merged.
    QTest::newRow("inclure : inclus")
        << "inclure/76" << QStringList{"INCLUS", "INCLUSE", "INCLUS", "INCLUSES"};
    QTest::newRow("occlure : occlus")
        << "occlure/76" << QStringList{"OCCLUS", "OCCLUSE", "OCCLUS", "OCCLUSES"};
    // Unlike inclure and occlure, exclure keeps a participle without S in the singular, so the
    // irregular form cannot be applied to the whole family in -clure.
    QTest::newRow("exclure : exclu") << "exclure/76" << QStringList{"EXCLU", "EXCLUE", "EXCLUS", "EXCLUES"};
    QTest::newRow("circoncire : circoncis")
        << "circoncire/80" << QStringList{"CIRCONCIS", "CIRCONCISE", "CIRCONCIS", "CIRCONCISES"};
    QTest::newRow("suffire, invariable") << "suffire/80" << QStringList{"SUFFI"};
}

// Checks the participles by two routes, cell by cell through FormeNormalisee and then in the lines
// of AnalyserAjout, so that the two cannot drift apart.
void TestConjugaison::participesPasses()
{
    QFETCH(QString, saisie);
    QFETCH(QStringList, participes);
    const ResultatAjout r = AnalyserAjout(saisie);
    QVERIFY2(r.message.isEmpty(), qPrintable(r.message));
    const QString verbe = saisie.section(QLatin1Char('/'), 0, 0);
    const int modele = saisie.section(QLatin1Char('/'), 1).toInt();
    QStringList lus;
    // Empty cells are skipped, so an invariable verb leaves just one form: for siéger, cell 47
    // gives SIEGE and the other three add nothing.
    for (int cellule = 47; cellule <= 50; ++cellule)
        if (const QByteArray forme = FormeNormalisee(verbe, modele, cellule); !forme.isEmpty())
            lus << QString::fromLatin1(forme);
    QCOMPARE(lus, participes);
    // Les lignes ajoutées finissent par ces participes, sans participe faux (INCLU, CIRCONCI).
    QStringList fin;
    for (const QString &p : participes)
        fin << QStringLiteral("%1\t%2").arg(p.size()).arg(p);
    // Only the tail is compared, as long as the expected list. For suffire that is one line, 5 and
    // SUFFI, which also shows that no agreed form follows it.
    QCOMPARE(r.lignes.mid(r.lignes.size() - fin.size()), fin);
    // The tab is part of each literal, hence the minus one: "\tINCLU" has 6 characters and gives 5
    // letters, so the line sought is the number 5, the tab and INCLU. The search compares entire
    // lines, so the correct INCLUS does not match. EXCLU is absent from the list because it is a
    // real participle.
    for (const char *faux : {"\tINCLU", "\tOCCLU", "\tCIRCONCI"})
        QVERIFY(!r.lignes.contains(QString::number(QByteArray(faux).size() - 1) + QString::fromLatin1(faux)));
}

// Un verbe pronominal se conjugue sans son pronom, et l'ajout le dit.
void TestConjugaison::pronominaux_data()
{
    // The third column is the pronoun as typed, inside its quotation marks: the remark must repeat
    // the user's own capital or apostrophe, while the lines do not depend on them.
    QTest::addColumn<QString>("saisie");
    QTest::addColumn<QString>("reference");
    QTest::addColumn<QString>("pronom");
    QTest::newRow("s'asseoir/51") << "s'asseoir/51"
                                  << "asseoir/51"
                                  << "« s' »";
    QTest::newRow("s’asseoir/51, apostrophe typographique") << "s\u2019asseoir/51"
                                                            << "asseoir/51"
                                                            << "« s\u2019 »";
    QTest::newRow("se souvenir/28") << "se souvenir/28"
                                    << "souvenir/28"
                                    << "« se »";
    QTest::newRow("Se Souvenir/28") << "Se Souvenir/28"
                                    << "souvenir/28"
                                    << "« Se »";
}

// An entry with a pronoun is accepted, not refused: the message stays empty and the remark carries
// the information. The lines must equal those of the bare verb.
void TestConjugaison::pronominaux()
{
    QFETCH(QString, saisie);
    QFETCH(QString, reference);
    QFETCH(QString, pronom);
    const ResultatAjout r = AnalyserAjout(saisie);
    QVERIFY2(r.message.isEmpty(), qPrintable(r.message));
    QCOMPARE(r.lignes, AnalyserAjout(reference).lignes);
    QVERIFY2(r.remarque.contains(QStringLiteral("se conjugue sans son pronom %1").arg(pronom)),
             qPrintable(r.remarque));
    // Apostrophes and spaces can vanish when a word is cleaned, so a pronoun left in place would
    // be glued to the verb and give SASSEOIR or SESOUVENIR. These two fragments would betray it.
    for (const QString &ligne : r.lignes)
        QVERIFY2(!ligne.contains(QStringLiteral("SASS")) && !ligne.contains(QStringLiteral("SESOU")),
                 qPrintable(ligne));
    // Un mot qui commence comme un pronom n'en a pas : « serrer », « sel ».
    QVERIFY(AnalyserAjout(QStringLiteral("serrer/3")).remarque.isEmpty());
    // Here "se" is the entire entry, with no verb behind it, so it is treated as a word and earns
    // no remark.
    QVERIFY(AnalyserAjout(QStringLiteral("se")).remarque.isEmpty());
}

// Equality of the whole lists covers the forms, their counts and their order. The message is
// checked first because two refused entries would also have equal, empty lists.
void TestConjugaison::casseEtAccentsNeComptentPas()
{
    QFETCH(QString, saisie);
    QFETCH(QString, reference);
    const ResultatAjout r = AnalyserAjout(saisie);
    QVERIFY2(r.message.isEmpty(), qPrintable(r.message));
    QCOMPARE(r.lignes, AnalyserAjout(reference).lignes);
}

void TestConjugaison::formesEntieresDUnAutreVerbe_data()
{
    // Participe passé (m. s., f. s., m. p., f. p.) et deux formes conjuguées, cellules 1 et 15.
    QTest::addColumn<QString>("saisie");
    QTest::addColumn<QStringList>("participes");
    QTest::addColumn<QStringList>("formes");
    // Builds the four participles from the masculine singular: OFFERT gives OFFERTE, OFFERTS,
    // OFFERTES. One that already ends in S takes no second one in the plural: APPRIS gives
    // APPRISE, APPRIS, APPRISES.
    const auto ligne = [](const char *saisie, const char *participe, const QStringList &formes) {
        const QString p = QString::fromLatin1(participe);
        QTest::addRow("%s", saisie) << QString::fromUtf8(saisie)
                                    << QStringList{p, p + "E", p.endsWith(QLatin1Char('S')) ? p : p + "S",
                                                   p + "ES"}
                                    << formes;
    };
    // Les verbes du modèle 23 changent comme ouvrir, sans en prendre les lettres.
    ligne("offrir/23", "OFFERT", {"OFFRE", "OFFRIT"});
    ligne("couvrir/23", "COUVERT", {"COUVRE", "COUVRIT"});
    ligne("découvrir/23", "DECOUVERT", {"DECOUVRE", "DECOUVRIT"});
    ligne("recouvrir/23", "RECOUVERT", {"RECOUVRE", "RECOUVRIT"});
    ligne("souffrir/23", "SOUFFERT", {"SOUFFRE", "SOUFFRIT"});
    ligne("rouvrir/23", "ROUVERT", {"ROUVRE", "ROUVRIT"});
    ligne("entrouvrir/23", "ENTROUVERT", {"ENTROUVRE", "ENTROUVRIT"});
    // The capitals go straight to FormeNormalisee in this test, so it must cope with them itself,
    // without relying on AnalyserAjout.
    ligne("OUVRIR/23", "OUVERT", {"OUVRE", "OUVRIT"});
    // Douze autres modèles, sur d'autres verbes que le leur.
    ligne("aimer/3", "AIME", {"AIME", "AIMA"});
    ligne("espérer/11", "ESPERE", {"ESPERE", "ESPERA"});
    ligne("mener/12", "MENE", {"MENE", "MENA"});
    // The L doubles in cell 1, APPELLE, but not in the participle APPELE nor in cell 15, APPELA,
    // so the doubling must depend on the cell.
    ligne("appeler/16", "APPELE", {"APPELLE", "APPELA"});
    ligne("geler/17", "GELE", {"GELE", "GELA"});
    ligne("choisir/21", "CHOISI", {"CHOISIS", "CHOISIT"});
    ligne("tenir/28", "TENU", {"TIENS", "TINT"});
    ligne("parcourir/33", "PARCOURU", {"PARCOURS", "PARCOURUT"});
    ligne("apercevoir/39", "APERCU", {"APERCOIS", "APERCUT"});
    ligne("apprendre/61", "APPRIS", {"APPRENDS", "APPRIT"});
    ligne("connaître/71", "CONNU", {"CONNAIS", "CONNUT"});
    ligne("décrire/79", "DECRIT", {"DECRIS", "DECRIVIT"});
}

// Uses verbs other than the model's own, to show that a form which the model stores whole is
// adapted to the verb: offrir on the model of ouvrir must give OFFERT, not OUVERT.
void TestConjugaison::formesEntieresDUnAutreVerbe()
{
    QFETCH(QString, saisie);
    QFETCH(QStringList, participes);
    QFETCH(QStringList, formes);
    const qsizetype barre = saisie.indexOf('/');
    const QString verbe = saisie.left(barre);
    const int modele = saisie.mid(barre + 1).toInt();
    QStringList obtenus;
    // Empty cells are kept here, unlike in the test of invariable participles: each of these verbs
    // must fill the four cells, and a missing form would show as an empty string in its place.
    for (int cellule = 47; cellule <= 50; ++cellule)
        obtenus << QString::fromLatin1(FormeNormalisee(verbe, modele, cellule));
    QCOMPARE(obtenus, participes);
    QCOMPARE((QStringList{QString::fromLatin1(FormeNormalisee(verbe, modele, 1)),
                          QString::fromLatin1(FormeNormalisee(verbe, modele, 15))}),
             formes);
    QVERIFY(AnalyserAjout(saisie).message.isEmpty());
}

// The reverse check: the adaptation made for other verbs must leave the model verbs untouched,
// while a prefixed verb gains only its prefix, as PLUT becomes REPLUT.
void TestConjugaison::lesVerbesDesModelesGardentLeursFormes()
{
    // Mourir et pleuvoir, dont les formes entières sont les leurs, ne changent pas ; repleuvoir suit
    // pleuvoir.
    QCOMPARE(FormeNormalisee(QStringLiteral("mourir"), 30, 1), QByteArray("MEURS"));
    QCOMPARE(FormeNormalisee(QStringLiteral("mourir"), 30, 48), QByteArray("MORTE"));
    QCOMPARE(FormeNormalisee(QStringLiteral("pleuvoir"), 54, 15), QByteArray("PLUT"));
    QCOMPARE(FormeNormalisee(QStringLiteral("pleuvoir"), 54, 47), QByteArray("PLU"));
    QCOMPARE(FormeNormalisee(QStringLiteral("repleuvoir"), 54, 15), QByteArray("REPLUT"));
    QCOMPARE(FormeNormalisee(QStringLiteral("repleuvoir"), 54, 47), QByteArray("REPLU"));
    // Chaque verbe de modèle va à son propre modèle.
    for (int modele = PremierModele; modele <= DernierModele; ++modele) {
        const QString verbe = QString::fromUtf8(VerbeDuModele[std::size_t(modele - PremierModele)]);
        // Aboutir takes the verb and the number separately, so this step does without the parsing
        // of a typed entry. A family rule that excluded the very verb it is named after would fail
        // here.
        const ResultatAjout r = Aboutir(verbe, modele);
        QVERIFY2(r.message.isEmpty(),
                 qPrintable(QStringLiteral("%1/%2 : %3").arg(verbe).arg(modele).arg(r.message)));
    }
    // The list is a single text of "number verb" pairs separated by commas. Testing its start and
    // its end fixes the range from 3 to 95 and rules out a trailing separator.
    QVERIFY(ModelesDeConjugaison().startsWith(QStringLiteral("3 chanter, 4 baisser, 5 pleurer")));
    QVERIFY(ModelesDeConjugaison().contains(QStringLiteral("11 céder")));
    QVERIFY(ModelesDeConjugaison().endsWith(QStringLiteral("95 frire")));
}

// Gathers cases where counting lines can mislead: an infinitive present twice, and an empty ending
// that still gives a line because the bare stem is a real form. The cells that model 96 lacks, by
// contrast, give no line.
void TestConjugaison::particularites()
{
    // Le modèle 6 écrit son infinitif deux fois, une par conjugaison.
    QCOMPARE(AnalyserAjout(QStringLiteral("payer/6")).lignes.count(QStringLiteral("5\tPAYER")), 2);
    // Cellule vide du modèle 32 : le radical nu, « il vêt ».
    QCOMPARE(AnalyserAjout(QStringLiteral("vêtir/32")).lignes.at(3), QStringLiteral("3\tVET"));
    // A null string must pass through without a crash and add nothing. Only the lines are checked,
    // so the message is left open.
    QVERIFY(AnalyserAjout(QString()).lignes.isEmpty());
}

// Generates a main without an application object, which is enough because these tests use no event
// loop or window. The moc output is included after it because the class with Q_OBJECT is declared
// in a source file and not in a header.
QTEST_APPLESS_MAIN(TestConjugaison)
#include "test_conjugaison.moc"
