/*
 * Checks the conjugation table cell by cell, then the forms built from it. The first three tests
 * read conjug itself: its size, its infinitive endings and the marks its cells may carry;
 * lignesDonnees then compares eight rows in full. verbesTypes and formesParticulieres go through
 * FormeNormalisee, which turns a verb, a model and a cell into an unaccented upper-case form, or a
 * null array where the cell holds a dash. Models run from 3 to 104 and cells from 0, the
 * infinitive ending, to 50. A change to the table has to be followed in the counts, sets and
 * expected forms here.
 */
#include "normalisation.h"
#include "noyau/conjugaison.h"
#include "noyau/tableconjugaison.h"

#include <QSet>
#include <QTest>

#include <iterator>

namespace {
// Must stay default-constructed: QByteArray("") is empty but not null, and MemeForme would refuse
// it where no form is expected.
const QByteArray rien; // cellule sans forme : FormeNormalisee rend un tableau nul

// The row index is the model number less PremierModele; with models starting at 3, model 11 is row
// 8. Nothing checks the range, and a model below the first would wrap round to a huge size_t
// index, so callers keep to models 3 to 104 and cells 0 to 50.
QString Cellule(int modele, int cellule)
{
    // A null pointer would come out as an empty string, just like a cell that is empty on purpose.
    // That is why dimensions looks at the raw pointers instead of calling this function.
    return QString::fromUtf8(conjug[size_t(modele - PremierModele)][size_t(cellule)]);
}

// Nul et vide sont égaux pour QByteArray : la nullité se vérifie en plus.
bool MemeForme(const QByteArray &a, const QByteArray &b)
{
    return a.isNull() == b.isNull() && a == b;
}

// Used in failure messages. An absent form gets a visible label, since an empty form would print
// as nothing and the two could not be told apart.
QString Montrer(const QByteArray &forme)
{
    return forme.isNull() ? QStringLiteral("(aucune)") : QString::fromLatin1(forme);
}
} // namespace

// Qt Test runs the private slots as tests in the order declared. A slot ending in _data fills a
// table for the slot of the same name, which then runs once per row; the names and types given to
// QFETCH must match those given to addColumn.
class TestModeles : public QObject {
    Q_OBJECT
private slots:
    void dimensions();
    void motifsDesInfinitifs();
    void marqueurs();
    void lignesDonnees_data();
    void lignesDonnees();
    void verbesTypes_data();
    void verbesTypes();
    void formesParticulieres_data();
    void formesParticulieres();
};

void TestModeles::dimensions()
{
    // The other tests index the table without a range check and count on these sizes: 102 rows for
    // models 3 to 104, and 51 cells for the infinitive plus 50 forms. A failed QCOMPARE leaves the
    // slot at once, so the inner loop does not walk a row of the wrong length.
    QCOMPARE(conjug.size(), std::size_t(102));
    for (size_t i = 0; i < conjug.size(); ++i) {
        QCOMPARE(conjug[i].size(), std::size_t(51));
        for (size_t c = 0; c < conjug[i].size(); ++c)
            QVERIFY2(conjug[i][c] != nullptr, qPrintable(QString("modèle %1, cellule %2").arg(i + 3).arg(c)));
    }
}

void TestModeles::motifsDesInfinitifs()
{
    // Entry k belongs to model k + 3: entry 8, é(d)er, is that of model 11. Cell 0 is the ending
    // that comes off the verb to leave its stem, as ir comes off finir. The pieces are joined,
    // then cut at single spaces, so each piece but the last ends with a space; a missing one would
    // merge two endings and a doubled one would add an empty entry, shifting what follows.
    const QStringList motifs = QStringLiteral("er er er er yer er cer er é(d)er e(m)er é(c)er cer é(g)er "
                                              "[x]er er ecer oyer aller ir ïr ir ir mir tir "
                                              "érir enir ir ir tir ir ir ir ir illir ir ïr cevoir evoir "
                                              "ouvoir ouvoir ouloir ouvoir avoir aloir aloir "
                                              "oir oir oir eoir eoir eoir voir alloir oir oir oir re re "
                                              "endre ndre tre ettre dre dre udre udre vre ivre "
                                              "aître aître oître oître ire ure re re re ire ire ire ire ire "
                                              "ire ire oire oire aire aire aire ire re cre "
                                              "re eoir yer illir uïr ouvoir oir ouloir eoir oir")
                                   .split(' ');
    // Comes before the loop because at(m - 3) needs all 102 entries to be there.
    QCOMPARE(motifs.size(), 102);
    for (int m = 3; m <= 104; ++m)
        QVERIFY2(Cellule(m, 0) == motifs.at(m - 3),
                 qPrintable(QString("modèle %1 : %2").arg(m).arg(Cellule(m, 0))));
}

void TestModeles::marqueurs()
{
    // Models in which each mark may appear. Parentheses enclose a consonant between the changing
    // vowel and the ending, as in é(d)er for céder. In a form cell, [x] repeats the last letter of
    // the stem, as in JETTE from jeter. A # heads a cell that is not simply added to the stem:
    // mourir without ir leaves mour, yet #meurs must give MEURS.
    const QSet<int> avecParenthese{11, 12, 13, 15}, avecCrochet{16}, avecDiese{23, 30, 54};
    // An empty cell is a real form, the bare stem: vêtir without ir gives VET in cell 3, nuire
    // without re gives NUI in cell 47. The four places are listed as model and cell because a cell
    // emptied by mistake would otherwise pass for a bare stem.
    const QSet<QPair<int, int>> videsAttendues{{32, 3}, {59, 3}, {63, 3}, {77, 47}};
    QSet<QPair<int, int>> vides;
    int tirets = 0;
    for (int m = 3; m <= 104; ++m) {
        // Starts at 1 since cell 0 is not a form. Cell 0 is looked at after this loop, for
        // parentheses and brackets; its exact text is the business of motifsDesInfinitifs.
        for (int c = 1; c <= 50; ++c) {
            const QString cellule = Cellule(m, c);
            const QString ou = QString("modèle %1, cellule %2 : « %3 »").arg(m).arg(c).arg(cellule);
            if (cellule.isEmpty())
                vides.insert({m, c});
            // A dash means that the verb has no such form, which is not the same as an empty cell.
            if (cellule.startsWith('-'))
                ++tirets;
            // Each of these reads as "if the mark is there, the model is listed". The reverse is
            // not required: model 16 is listed for brackets, yet its cell 4 is a plain ons. The
            // last check relies on lastIndexOf being -1 without the mark and 0 with it at the
            // head, so a second mark further along fails too.
            QVERIFY2(!cellule.contains('(') || avecParenthese.contains(m), qPrintable(ou));
            QVERIFY2(!cellule.contains('[') || avecCrochet.contains(m), qPrintable(ou));
            QVERIFY2(!cellule.contains('#') || avecDiese.contains(m), qPrintable(ou));
            // Un tiret ou un dièse ne vaut qu'en tête de cellule.
            QVERIFY2(cellule.lastIndexOf('-') <= 0 && cellule.lastIndexOf('#') <= 0, qPrintable(ou));
        }
        QVERIFY2(!Cellule(m, 0).contains('(') || avecParenthese.contains(m), qPrintable(QString::number(m)));
        QVERIFY2(!Cellule(m, 0).contains('[') || avecCrochet.contains(m), qPrintable(QString::number(m)));
    }
    QCOMPARE(vides, videsAttendues);
    // Total of dashes over 102 models of 50 cells, 5100 in all. It catches a dash gained or lost
    // in a model whose row is not spelt out below, though one gained and one lost would cancel
    // out. The number has to move with the table.
    QCOMPARE(tirets, 606);
}

void TestModeles::lignesDonnees_data()
{
    // Les huit lignes imposées, cellule par cellule ; « _ » note la cellule vide.
    QTest::addColumn<int>("modele");
    QTest::addColumn<QString>("cellules");
    // This row shows the order of the cells: infinitive 0, present 1 to 6, imperfect 7 to 12,
    // simple past 13 to 18, future 19 to 24, conditional 25 to 30, present subjunctive 31 to 36,
    // imperfect subjunctive 37 to 42, imperative 43 to 45, present participle 46, then the past
    // participle 47 to 50 as masculine, feminine, masculine plural and feminine plural.
    QTest::newRow("3") << 3
                       << QStringLiteral("er e es e ons ez ent ais ais ait ions iez aient ai as a âmes âtes "
                                         "èrent erai eras era erons erez eront "
                                         "erais erais erait erions eriez eraient e es e ions iez ent asse "
                                         "asses ât assions assiez assent e ons ez "
                                         "ant é ée és ées");
    // The vowel changes from cell to cell, è(d)e in cell 1 against é(d)ons in cell 4. Normalised
    // forms lose their accents and read CEDE either way, so a wrong é or è shows up in this
    // comparison of raw cells and not in verbesTypes.
    QTest::newRow("11") << 11
                        << QStringLiteral("é(d)er è(d)e è(d)es è(d)e é(d)ons é(d)ez è(d)ent é(d)ais é(d)ais "
                                          "é(d)ait é(d)ions é(d)iez é(d)aient "
                                          "é(d)ai é(d)as é(d)a é(d)âmes é(d)âtes é(d)èrent é(d)erai é(d)eras "
                                          "é(d)era é(d)erons é(d)erez é(d)eront "
                                          "é(d)erais é(d)erais é(d)erait é(d)erions é(d)eriez é(d)eraient "
                                          "è(d)e è(d)es è(d)e é(d)ions é(d)iez "
                                          "è(d)ent é(d)asse é(d)asses é(d)ât é(d)assions é(d)assiez "
                                          "é(d)assent è(d)e é(d)ons é(d)ez é(d)ant "
                                          "é(d)é é(d)ée é(d)és é(d)ées");
    // The bracket appears where the consonant doubles: for jeter, [x]e gives JETTE in cell 1 and
    // [x]erai gives JETTERAI in cell 19, while the plain ons of cell 4 gives JETONS.
    QTest::newRow("16")
        << 16
        << QStringLiteral(
               "[x]er [x]e [x]es [x]e ons ez [x]ent ais ais ait ions iez aient ai as a âmes âtes èrent "
               "[x]erai [x]eras "
               "[x]era [x]erons [x]erez [x]eront [x]erais [x]erais [x]erait [x]erions [x]eriez [x]eraient "
               "[x]e [x]es "
               "[x]e ions iez [x]ent asse asses ât assions assiez assent [x]e ons ez ant é ée és ées");
    // Two kinds of cell share this row: #meurs stands for MEURS, whereas ons and rai are added to
    // the stem mour, giving MOURONS and MOURRAI with its two r.
    QTest::newRow("30") << 30
                        << QStringLiteral(
                               "ir #meurs #meurs #meurt ons ez #meurent ais ais ait ions iez aient us us ut "
                               "ûmes ûtes urent rai ras ra "
                               "rons rez ront rais rais rait rions riez raient #meure #meures #meure ions "
                               "iez #meurent usse usses ût "
                               "ussions ussiez ussent #meurs ons ez ant #mort #morte #morts #mortes");
    QTest::newRow("32") << 32
                        << QStringLiteral("ir s s _ ons ez ent ais ais ait ions iez aient is is it îmes îtes "
                                          "irent irai iras ira irons irez iront "
                                          "irais irais irait irions iriez iraient e es e ions iez ent isse "
                                          "isses ît issions issiez issent s ons ez "
                                          "ant u ue us ues");
    // Forms exist in the third persons, cells 3, 6, 9 and so on up to 42, and in cells 46 and 47.
    // That makes 16 forms and 34 dashes.
    QTest::newRow("37") << 37
                        << QStringLiteral("ir - - e - - ent - - ait - - aient - - it - - irent - - era - - "
                                          "eront - - erait - - eraient - - e - - "
                                          "ent - - ît - - issent - - - ant i - - -");
    // The stem of asseoir is ass, so the vowel change sits in the endings: ieds gives ASSIEDS,
    // eyons gives ASSEYONS, iérai gives ASSIERAI.
    QTest::newRow("51")
        << 51
        << QStringLiteral(
               "eoir ieds ieds ied eyons eyez eyent eyais eyais eyait eyions eyiez eyaient is is it îmes "
               "îtes irent "
               "iérai iéras iéra iérons iérez iéront iérais iérais iérait iérions iériez iéraient eye eyes "
               "eye eyions "
               "eyiez eyent isse isses ît issions issiez issent ieds eyons eyez eyant is ise is ises");
    // A second conjugation of asseoir, ASSOIS beside ASSIEDS. Its 16 dashed cells, 13 to 18, 37 to
    // 42 and 47 to 50, do have forms in row 51.
    QTest::newRow("96") << 96
                        << QStringLiteral("eoir ois ois oit oyons oyez oient oyais oyais oyait oyions oyiez "
                                          "oyaient - - - - - - oirai oiras oira "
                                          "oirons oirez oiront oirais oirais oirait oirions oiriez oiraient "
                                          "oie oies oie oyions oyiez oient - - - "
                                          "- - - ois oyons oyez oyant - - - -");
}

void TestModeles::lignesDonnees()
{
    QFETCH(int, modele);
    QFETCH(QString, cellules);
    const QStringList attendues = cellules.split(' ');
    // Guards at(c) below, and catches a forgotten or extra cell in the expected text before it
    // shows up as a long run of shifted differences.
    QCOMPARE(attendues.size(), 51);
    for (int c = 0; c <= 50; ++c) {
        // Turns the placeholder back into an empty string. A null QString equals an empty one, so
        // QString() matches an empty cell.
        const QString attendue = attendues.at(c) == "_" ? QString() : attendues.at(c);
        QVERIFY2(
            Cellule(modele, c) == attendue,
            qPrintable(
                QString("cellule %1 : « %2 » au lieu de « %3 »").arg(c).arg(Cellule(modele, c), attendue)));
    }
}

void TestModeles::verbesTypes_data()
{
    // Présent je et nous, passé simple je, futur je, subjonctif présent je, participe passé masculin.
    QTest::addColumn<int>("modele");
    QTest::addColumn<QString>("verbe");
    QTest::addColumn<QByteArrayList>("formes");
    // Values are streamed in the order of the addColumn calls. The verb arrives as UTF-8 bytes,
    // usable as they are for the %s of the row name, and is decoded for the column.
    const auto ligne = [](int modele, const char *verbe, const QByteArrayList &formes) {
        QTest::addRow("%d %s", modele, verbe) << modele << QString::fromUtf8(verbe) << formes;
    };
    ligne(3, "chanter", {"CHANTE", "CHANTONS", "CHANTAI", "CHANTERAI", "CHANTE", "CHANTE"});
    ligne(4, "baisser", {"BAISSE", "BAISSONS", "BAISSAI", "BAISSERAI", "BAISSE", "BAISSE"});
    ligne(5, "pleurer", {"PLEURE", "PLEURONS", "PLEURAI", "PLEURERAI", "PLEURE", "PLEURE"});
    // payer has two models: this one keeps the y, PAYE, and model 97 turns it into an i, PAIE.
    ligne(6, "payer", {"PAYE", "PAYONS", "PAYAI", "PAYERAI", "PAYE", "PAYE"});
    ligne(7, "essuyer", {"ESSUIE", "ESSUYONS", "ESSUYAI", "ESSUIERAI", "ESSUIE", "ESSUYE"});
    ligne(8, "créer", {"CREE", "CREONS", "CREAI", "CREERAI", "CREE", "CREE"});
    ligne(9, "placer", {"PLACE", "PLACONS", "PLACAI", "PLACERAI", "PLACE", "PLACE"});
    ligne(10, "manger", {"MANGE", "MANGEONS", "MANGEAI", "MANGERAI", "MANGE", "MANGE"});
    ligne(11, "céder", {"CEDE", "CEDONS", "CEDAI", "CEDERAI", "CEDE", "CEDE"});
    ligne(12, "semer", {"SEME", "SEMONS", "SEMAI", "SEMERAI", "SEME", "SEME"});
    ligne(13, "rapiécer", {"RAPIECE", "RAPIECONS", "RAPIECAI", "RAPIECERAI", "RAPIECE", "RAPIECE"});
    ligne(14, "acquiescer",
          {"ACQUIESCE", "ACQUIESCONS", "ACQUIESCAI", "ACQUIESCERAI", "ACQUIESCE", "ACQUIESCE"});
    ligne(15, "siéger", {"SIEGE", "SIEGEONS", "SIEGEAI", "SIEGERAI", "SIEGE", "SIEGE"});
    ligne(16, "jeter", {"JETTE", "JETONS", "JETAI", "JETTERAI", "JETTE", "JETE"});
    ligne(17, "acheter", {"ACHETE", "ACHETONS", "ACHETAI", "ACHETERAI", "ACHETE", "ACHETE"});
    ligne(18, "dépecer", {"DEPECE", "DEPECONS", "DEPECAI", "DEPECERAI", "DEPECE", "DEPECE"});
    ligne(19, "envoyer", {"ENVOIE", "ENVOYONS", "ENVOYAI", "ENVERRAI", "ENVOIE", "ENVOYE"});
    // The infinitive ending of this model is the whole verb, so the stem is empty and the cells
    // have to carry complete forms such as those of VAIS and IRAI.
    ligne(20, "aller", {"VAIS", "ALLONS", "ALLAI", "IRAI", "AILLE", "ALLE"});
    ligne(21, "finir", {"FINIS", "FINISSONS", "FINIS", "FINIRAI", "FINISSE", "FINI"});
    ligne(22, "haïr", {"HAIS", "HAISSONS", "HAIS", "HAIRAI", "HAISSE", "HAI"});
    ligne(23, "ouvrir", {"OUVRE", "OUVRONS", "OUVRIS", "OUVRIRAI", "OUVRE", "OUVERT"});
    ligne(24, "fuir", {"FUIS", "FUYONS", "FUIS", "FUIRAI", "FUIE", "FUI"});
    ligne(25, "dormir", {"DORS", "DORMONS", "DORMIS", "DORMIRAI", "DORME", "DORMI"});
    ligne(26, "mentir", {"MENS", "MENTONS", "MENTIS", "MENTIRAI", "MENTE", "MENTI"});
    ligne(27, "acquérir", {"ACQUIERS", "ACQUERONS", "ACQUIS", "ACQUERRAI", "ACQUIERE", "ACQUIS"});
    ligne(28, "venir", {"VIENS", "VENONS", "VINS", "VIENDRAI", "VIENNE", "VENU"});
    ligne(29, "cueillir", {"CUEILLE", "CUEILLONS", "CUEILLIS", "CUEILLERAI", "CUEILLE", "CUEILLI"});
    ligne(30, "mourir", {"MEURS", "MOURONS", "MOURUS", "MOURRAI", "MEURE", "MORT"});
    ligne(31, "partir", {"PARS", "PARTONS", "PARTIS", "PARTIRAI", "PARTE", "PARTI"});
    ligne(32, "vêtir", {"VETS", "VETONS", "VETIS", "VETIRAI", "VETE", "VETU"});
    ligne(33, "courir", {"COURS", "COURONS", "COURUS", "COURRAI", "COURE", "COURU"});
    ligne(34, "faillir", {"FAILLIS", "FAILLISSONS", "FAILLIS", "FAILLIRAI", "FAILLISSE", "FAILLI"});
    ligne(35, "défaillir", {"DEFAILLE", "DEFAILLONS", "DEFAILLIS", "DEFAILLIRAI", "DEFAILLE", "DEFAILLI"});
    ligne(36, "bouillir", {"BOUS", "BOUILLONS", "BOUILLIS", "BOUILLIRAI", "BOUILLE", "BOUILLI"});
    ligne(37, "saillir", {rien, rien, rien, rien, rien, "SAILLI"});
    ligne(38, "ouïr", {"OUIS", "OUISSONS", "OUIS", "OUIRAI", "OUISSE", "OUI"});
    ligne(39, "recevoir", {"RECOIS", "RECEVONS", "RECUS", "RECEVRAI", "RECOIVE", "RECU"});
    ligne(40, "devoir", {"DOIS", "DEVONS", "DUS", "DEVRAI", "DOIVE", "DU"});
    ligne(41, "mouvoir", {"MEUS", "MOUVONS", "MUS", "MOUVRAI", "MEUVE", "MU"});
    ligne(42, "émouvoir", {"EMEUS", "EMOUVONS", "EMUS", "EMOUVRAI", "EMEUVE", "EMU"});
    ligne(43, "vouloir", {"VEUX", "VOULONS", "VOULUS", "VOUDRAI", "VEUILLE", "VOULU"});
    ligne(44, "pouvoir", {"PEUX", "POUVONS", "PUS", "POURRAI", "PUISSE", "PU"});
    ligne(45, "savoir", {"SAIS", "SAVONS", "SUS", "SAURAI", "SACHE", "SU"});
    ligne(46, "valoir", {"VAUX", "VALONS", "VALUS", "VAUDRAI", "VAILLE", "VALU"});
    ligne(47, "prévaloir", {"PREVAUX", "PREVALONS", "PREVALUS", "PREVAUDRAI", "PREVALE", "PREVALU"});
    ligne(48, "voir", {"VOIS", "VOYONS", "VIS", "VERRAI", "VOIE", "VU"});
    ligne(49, "prévoir", {"PREVOIS", "PREVOYONS", "PREVIS", "PREVOIRAI", "PREVOIE", "PREVU"});
    ligne(50, "pourvoir", {"POURVOIS", "POURVOYONS", "POURVUS", "POURVOIRAI", "POURVOIE", "POURVU"});
    ligne(51, "asseoir", {"ASSIEDS", "ASSEYONS", "ASSIS", "ASSIERAI", "ASSEYE", "ASSIS"});
    ligne(52, "surseoir", {"SURSOIS", "SURSOYONS", "SURSIS", "SURSEOIRAI", "SURSOIE", "SURSIS"});
    // The six sampled cells are all without a form, but the model is not empty:
    // formesParticulieres expects SIED in cell 3 and SEYANT in cell 46.
    ligne(53, "seoir", {rien, rien, rien, rien, rien, rien});
    ligne(54, "pleuvoir", {rien, rien, rien, rien, rien, "PLU"});
    ligne(55, "falloir", {rien, rien, rien, rien, rien, "FALLU"});
    ligne(56, "échoir", {rien, rien, rien, rien, rien, "ECHU"});
    ligne(57, "déchoir", {"DECHOIS", "DECHOYONS", "DECHUS", "DECHOIRAI", "DECHOIE", "DECHU"});
    ligne(58, "choir", {"CHOIS", rien, "CHUS", "CHOIRAI", rien, "CHU"});
    ligne(59, "rendre", {"RENDS", "RENDONS", "RENDIS", "RENDRAI", "RENDE", "RENDU"});
    ligne(60, "rompre", {"ROMPS", "ROMPONS", "ROMPIS", "ROMPRAI", "ROMPE", "ROMPU"});
    ligne(61, "prendre", {"PRENDS", "PRENONS", "PRIS", "PRENDRAI", "PRENNE", "PRIS"});
    ligne(62, "craindre", {"CRAINS", "CRAIGNONS", "CRAIGNIS", "CRAINDRAI", "CRAIGNE", "CRAINT"});
    ligne(63, "battre", {"BATS", "BATTONS", "BATTIS", "BATTRAI", "BATTE", "BATTU"});
    ligne(64, "mettre", {"METS", "METTONS", "MIS", "METTRAI", "METTE", "MIS"});
    ligne(65, "moudre", {"MOUDS", "MOULONS", "MOULUS", "MOUDRAI", "MOULE", "MOULU"});
    ligne(66, "coudre", {"COUDS", "COUSONS", "COUSIS", "COUDRAI", "COUSE", "COUSU"});
    ligne(67, "absoudre", {"ABSOUS", "ABSOLVONS", rien, "ABSOUDRAI", "ABSOLVE", "ABSOUS"});
    ligne(68, "résoudre", {"RESOUS", "RESOLVONS", "RESOLUS", "RESOUDRAI", "RESOLVE", "RESOLU"});
    ligne(69, "suivre", {"SUIS", "SUIVONS", "SUIVIS", "SUIVRAI", "SUIVE", "SUIVI"});
    ligne(70, "vivre", {"VIS", "VIVONS", "VECUS", "VIVRAI", "VIVE", "VECU"});
    ligne(71, "paraître", {"PARAIS", "PARAISSONS", "PARUS", "PARAITRAI", "PARAISSE", "PARU"});
    ligne(72, "naître", {"NAIS", "NAISSONS", "NAQUIS", "NAITRAI", "NAISSE", "NE"});
    // Without accents this row reads CROIS, CRUS and CRU, just as croire does in model 87. The
    // circumflexes that separate the two verbs cannot be checked through normalised forms.
    ligne(73, "croître", {"CROIS", "CROISSONS", "CRUS", "CROITRAI", "CROISSE", "CRU"});
    ligne(74, "accroître", {"ACCROIS", "ACCROISSONS", "ACCRUS", "ACCROITRAI", "ACCROISSE", "ACCRU"});
    ligne(75, "rire", {"RIS", "RIONS", "RIS", "RIRAI", "RIE", "RI"});
    ligne(76, "conclure", {"CONCLUS", "CONCLUONS", "CONCLUS", "CONCLURAI", "CONCLUE", "CONCLU"});
    ligne(77, "nuire", {"NUIS", "NUISONS", "NUISIS", "NUIRAI", "NUISE", "NUI"});
    ligne(78, "conduire", {"CONDUIS", "CONDUISONS", "CONDUISIS", "CONDUIRAI", "CONDUISE", "CONDUIT"});
    ligne(79, "écrire", {"ECRIS", "ECRIVONS", "ECRIVIS", "ECRIRAI", "ECRIVE", "ECRIT"});
    ligne(80, "suffire", {"SUFFIS", "SUFFISONS", "SUFFIS", "SUFFIRAI", "SUFFISE", "SUFFI"});
    ligne(81, "confire", {"CONFIS", "CONFISONS", "CONFIS", "CONFIRAI", "CONFISE", "CONFIT"});
    ligne(82, "dire", {"DIS", "DISONS", "DIS", "DIRAI", "DISE", "DIT"});
    ligne(83, "contredire",
          {"CONTREDIS", "CONTREDISONS", "CONTREDIS", "CONTREDIRAI", "CONTREDISE", "CONTREDIT"});
    ligne(84, "maudire", {"MAUDIS", "MAUDISSONS", "MAUDIS", "MAUDIRAI", "MAUDISSE", "MAUDIT"});
    ligne(85, "bruire", {rien, rien, rien, rien, rien, "BRUIT"});
    ligne(86, "lire", {"LIS", "LISONS", "LUS", "LIRAI", "LISE", "LU"});
    ligne(87, "croire", {"CROIS", "CROYONS", "CRUS", "CROIRAI", "CROIE", "CRU"});
    ligne(88, "boire", {"BOIS", "BUVONS", "BUS", "BOIRAI", "BOIVE", "BU"});
    ligne(89, "faire", {"FAIS", "FAISONS", "FIS", "FERAI", "FASSE", "FAIT"});
    ligne(90, "plaire", {"PLAIS", "PLAISONS", "PLUS", "PLAIRAI", "PLAISE", "PLU"});
    ligne(91, "taire", {"TAIS", "TAISONS", "TUS", "TAIRAI", "TAISE", "TU"});
    ligne(92, "extraire", {"EXTRAIS", "EXTRAYONS", rien, "EXTRAIRAI", "EXTRAIE", "EXTRAIT"});
    ligne(93, "clore", {"CLOS", rien, rien, "CLORAI", "CLOSE", "CLOS"});
    ligne(94, "vaincre", {"VAINCS", "VAINQUONS", "VAINQUIS", "VAINCRAI", "VAINQUE", "VAINCU"});
    ligne(95, "frire", {"FRIS", rien, rien, "FRIRAI", rien, "FRIT"});
}

void TestModeles::verbesTypes()
{
    QFETCH(int, modele);
    QFETCH(QString, verbe);
    QFETCH(QByteArrayList, formes);
    // Cells sampled for each verb, in the order of the six forms of a row: the second form,
    // CHANTONS, belongs to cell 4. Adding a cell here means adding a form to each row above, or
    // the size check that follows stops the test.
    static const int cellules[] = {1, 4, 13, 19, 31, 47};
    QCOMPARE(formes.size(), int(std::size(cellules)));
    for (int i = 0; i < formes.size(); ++i) {
        const QByteArray forme = FormeNormalisee(verbe, modele, cellules[i]);
        QVERIFY2(MemeForme(forme, formes.at(i)), qPrintable(QString("cellule %1 : %2 au lieu de %3")
                                                                .arg(cellules[i])
                                                                .arg(Montrer(forme), Montrer(formes.at(i)))));
    }
    // L'infinitif ouvre la liste, suivi d'une ligne par cellule qui donne une forme.
    const QStringList lignes = Aboutir(verbe, modele).lignes;
    // The expected first line is the length, a tab and the capitals, so 7 and CHANTER for chanter.
    // The length is taken after normalising, where a letter such as œ counts for two.
    const QByteArray infinitif = Majusculer(verbe);
    QVERIFY(!lignes.isEmpty());
    QCOMPARE(lignes.first(), QString::number(infinitif.size()) + '\t' + QString::fromLatin1(infinitif));
    int avecForme = 0;
    // Counts the cells that are not dashes; empty cells count, since a bare stem is a form. Equal
    // forms are not merged either: chanter has CHANTE in several cells and still needs 51 lines.
    // For saillir, with its 16 forms, the list must have 17 lines.
    for (int c = 1; c <= 50; ++c)
        avecForme += Cellule(modele, c).startsWith('-') ? 0 : 1;
    QCOMPARE(lignes.size(), 1 + avecForme);
}

void TestModeles::formesParticulieres_data()
{
    QTest::addColumn<int>("modele");
    QTest::addColumn<QString>("verbe");
    QTest::addColumn<int>("cellule");
    QTest::addColumn<QByteArray>("forme");
    // The cell goes into the row name because the same verb and model come back several times, and
    // the names would otherwise repeat.
    const auto ligne = [](int modele, const char *verbe, int cellule, const QByteArray &forme) {
        QTest::addRow("%d %s, cellule %d", modele, verbe, cellule)
            << modele << QString::fromUtf8(verbe) << cellule << forme;
    };
    // Formes qui trahissent une erreur de modèle.
    ligne(16, "jeter", 21, "JETTERA");
    // The doubled letter comes from the verb and not from the model: the cell that gives JETTE
    // with a t gives APPELLE with an l. Cell 4 has no bracket, hence APPELONS.
    ligne(16, "appeler", 1, "APPELLE");
    ligne(16, "appeler", 4, "APPELONS");
    ligne(17, "geler", 47, "GELE");
    ligne(18, "dépecer", 46, "DEPECANT");
    ligne(12, "lever", 19, "LEVERAI");
    ligne(15, "protéger", 4, "PROTEGEONS");
    // Verbs other than the one that stands for the model in verbesTypes show that the stem is
    // taken from the verb given. renvoyer without oyer leaves RENV, then ERRAIS; further down,
    // survivre without ivre leaves SURV, then ECU.
    ligne(19, "renvoyer", 25, "RENVERRAIS");
    ligne(20, "aller", 6, "VONT");
    ligne(20, "aller", 43, "VA");
    ligne(22, "haïr", 1, "HAIS");
    ligne(23, "offrir", 1, "OFFRE");
    ligne(28, "tenir", 16, "TINMES");
    // One of the four empty cells listed in marqueurs: the form is the stem alone.
    ligne(32, "vêtir", 3, "VET");
    ligne(36, "bouillir", 3, "BOUT");
    ligne(45, "savoir", 43, "SACHE");
    ligne(61, "apprendre", 6, "APPRENNENT");
    ligne(64, "promettre", 47, "PROMIS");
    ligne(70, "survivre", 47, "SURVECU");
    // Models 82 and 83 agree on the six cells sampled in verbesTypes, as DISONS and CONTREDISONS
    // show. Cell 5 is what separates them: DITES here, MEDISEZ for a verb of model 83.
    ligne(82, "dire", 5, "DITES");
    ligne(83, "médire", 5, "MEDISEZ");
    ligne(89, "faire", 5, "FAITES");
    ligne(89, "faire", 6, "FONT");
    // Verbes défectifs.
    ligne(37, "saillir", 3, "SAILLE");
    ligne(37, "saillir", 46, "SAILLANT");
    ligne(37, "saillir", 48, rien);
    ligne(53, "seoir", 3, "SIED");
    ligne(53, "seoir", 46, "SEYANT");
    ligne(54, "pleuvoir", 3, "PLEUT");
    ligne(54, "pleuvoir", 15, "PLUT");
    ligne(54, "pleuvoir", 45, rien);
    ligne(55, "falloir", 3, "FAUT");
    ligne(55, "falloir", 21, "FAUDRA");
    ligne(55, "falloir", 46, rien);
    ligne(56, "échoir", 3, "ECHOIT");
    ligne(56, "échoir", 46, "ECHEANT");
    // A gap inside an otherwise conjugated verb: DECHOYONS exists in cell 4, but the imperfect
    // must come back null.
    ligne(57, "déchoir", 7, rien);
    ligne(58, "choir", 15, "CHUT");
    ligne(85, "bruire", 6, "BRUISSENT");
    ligne(85, "bruire", 9, "BRUISSAIT");
    ligne(93, "clore", 3, "CLOT");
    ligne(95, "frire", 43, "FRIS");
    ligne(95, "frire", 44, rien);
    // Secondes conjugaisons.
    ligne(96, "asseoir", 1, "ASSOIS");
    ligne(96, "asseoir", 19, "ASSOIRAI");
    // A second conjugation does not fall back on the first. ASSIS exists in cell 13 of model 51
    // and PAYAI in cell 13 of model 6, yet models 96 and 97 must answer with no form there.
    ligne(96, "asseoir", 13, rien);
    ligne(97, "payer", 1, "PAIE");
    ligne(97, "payer", 19, "PAIERAI");
    ligne(97, "payer", 13, rien);
    // The same verb must give another form under its second model: FAUX against FAILLIS in model
    // 34, and below, PUIS against PEUX in model 44 or CHERRAI against CHOIRAI in model 58.
    ligne(98, "faillir", 1, "FAUX");
    ligne(98, "faillir", 19, "FAUDRAI");
    ligne(99, "ouïr", 1, "OIS");
    ligne(99, "ouïr", 19, "ORRAI");
    ligne(99, "ouïr", 45, "OYEZ");
    ligne(100, "pouvoir", 1, "PUIS");
    ligne(100, "pouvoir", 47, rien);
    ligne(101, "choir", 19, "CHERRAI");
    ligne(101, "choir", 25, "CHERRAIS");
    ligne(102, "vouloir", 43, "VEUILLE");
    ligne(102, "vouloir", 45, "VEUILLEZ");
    // Models 53 and 103 share the verb but not the cells: 53 has SIED in cell 3 and SEYANT in cell
    // 46, while 103 has nothing in cell 3 and SEANT in cell 46.
    ligne(103, "seoir", 46, "SEANT");
    ligne(103, "seoir", 47, "SIS");
    ligne(103, "seoir", 48, "SISE");
    ligne(103, "seoir", 3, rien);
    // Compare with ECHOIT, expected from the same cell of model 56.
    ligne(104, "échoir", 3, "ECHET");
    ligne(104, "échoir", 21, "ECHERRA");
}

void TestModeles::formesParticulieres()
{
    QFETCH(int, modele);
    QFETCH(QString, verbe);
    QFETCH(int, cellule);
    QFETCH(QByteArray, forme);
    const QByteArray obtenue = FormeNormalisee(verbe, modele, cellule);
    QVERIFY2(MemeForme(obtenue, forme), qPrintable(Montrer(obtenue) + " au lieu de " + Montrer(forme)));
}

// No application object is created, so what these tests call must do without one and without an
// event loop. The .moc file is included afterwards because a class with Q_OBJECT is defined in
// this .cpp; without it the meta-object code would be missing at link time.
QTEST_APPLESS_MAIN(TestModeles)
#include "test_modeles.moc"
