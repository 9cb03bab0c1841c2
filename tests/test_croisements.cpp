// Les mots possibles d'une zone et les impasses d'une grille, sur de petites grilles dont chaque réponse est
// faite à la main ; puis sur la grille d'un verbicruciste que le remplissage refusait sans dire la vraie
// cause.
#include "indexessai.h"
#include "noyau/croisements.h"
#include "noyau/remplissage.h"

#include <QTest>
#include <algorithm>

namespace {
// « # » noire, « ? » vide, sinon la lettre.
QString Cases(const QStringList &lignes)
{
    return lignes.join(QString())
        .replace(QLatin1Char('#'), QLatin1Char('.'))
        .replace(QLatin1Char('?'), QLatin1Char(' '));
}

// Deux lettres, trois lettres : RI et RA, IFS et ILE ne se croisent qu'à la case 2-2, sur F ou L contre I, A
// ou S.
const QStringList PetitLexique{"RI", "RA", "AS", "OS", "IFS", "ILE"};
const QStringList PetiteGrille{"R?#", "I??"};

// Les mots bannis de la liste, rangés pour l'index.
NotesIndex Bannis(const IndexLexique &index, const QStringList &bannis)
{
    CarteNotes carte;
    for (const QString &mot : bannis)
        carte[mot.toLatin1()] = Note::Bannie;
    return RangerLesNotes(index, carte);
}

// Les mots de deux à quatre lettres faits de A, B, C et D, sauf ceux qui ont deux C ou finissent par BA : 174
// mots de quatre lettres, dont les ensembles tiennent sur trois paquets de 64 bits.
QStringList LexiqueABCD()
{
    QStringList mots{QString()};
    QStringList tous;
    for (int longueur = 1; longueur <= 4; ++longueur) {
        QStringList suivants;
        for (const QString &debut : mots)
            for (const QChar c : QStringLiteral("ABCD"))
                suivants << debut + c;
        mots = suivants;
        for (const QString &m : mots)
            if (longueur >= 2 && m.count(QLatin1Char('C')) < 2 && !m.endsWith(QLatin1String("BA")))
                tous << m;
    }
    return tous;
}

// Un mot sur quatre de deux à quatre lettres faits de A à E, choisi par la somme pondérée de ses lettres : un
// lexique troué, où beaucoup de croisements meurent ; 165 mots de quatre lettres.
QStringList LexiqueTroue()
{
    QStringList mots{QString()}, tous;
    for (int longueur = 1; longueur <= 4; ++longueur) {
        QStringList suivants;
        for (const QString &debut : mots)
            for (const QChar c : QStringLiteral("ABCDE"))
                suivants << debut + c;
        mots = suivants;
        for (const QString &m : mots) {
            int somme = 0;
            for (qsizetype i = 0; i < m.size(); ++i)
                somme += int(i + 1) * (m[i].unicode() - 'A');
            if (longueur >= 2 && somme % 4 == 0)
                tous << m;
        }
    }
    return tous;
}

QStringList Possibles(const AnalyseDeZone &a)
{
    QStringList mots;
    for (const MotDeLaZone &m : a.mots)
        if (m.possible)
            mots << QString::fromLatin1(m.mot.toByteArray());
    return mots;
}
} // namespace

class TestCroisements : public QObject {
    Q_OBJECT
private slots:
    void motsPossibles_data();
    void motsPossibles();
    void exclusionsEtComptes();
    void impasses_data();
    void impasses();
    void leRemplissageNommeLaCaseMorte();
    void commeLaRechercheExhaustive_data();
    void commeLaRechercheExhaustive();
};

void TestCroisements::motsPossibles_data()
{
    QTest::addColumn<QStringList>("lexique");
    QTest::addColumn<QStringList>("grille");
    QTest::addColumn<int>("ligne"); // de la case, comptée de 0
    QTest::addColumn<int>("colonne");
    QTest::addColumn<bool>("horizontale");
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QStringList>("possibles");
    // RI mettrait I en tête de la colonne 2, où aucun mot ne commence par I.
    QTest::newRow("ligne 1") << PetitLexique << PetiteGrille << 0 << 0 << true << "la ligne 1 (R?)"
                             << QStringList{"RA"};
    QTest::newRow("colonne 1, déjà écrite")
        << PetitLexique << PetiteGrille << 0 << 0 << false << "la colonne 1 (RI)" << QStringList{"RI"};
    QTest::newRow("ligne 2, morte") << PetitLexique << PetiteGrille << 1 << 2 << true << "la ligne 2 (I?\?)"
                                    << QStringList{};
    QTest::newRow("colonne 2, morte")
        << PetitLexique << PetiteGrille << 1 << 1 << false << "la colonne 2 (?\?)" << QStringList{};
    // Sans croisement, chaque mot du masque est possible ; un mot qui sert deux fois n'est pas l'affaire des
    // croisements.
    QTest::newRow("seule") << PetitLexique << QStringList{"??"} << 0 << 1 << true << "la ligne 1 (?\?)"
                           << QStringList{"AS", "OS", "RA", "RI"};
    // La colonne 2 n'est croisée qu'en haut : sa case du bas n'a pas de zone horizontale de deux cases.
    QTest::newRow("case sans zone qui la croise") << PetitLexique << QStringList{"R?", "#?"} << 1 << 1
                                                  << false << "la colonne 2 (?\?)" << QStringList{"AS"};
    // Un mot fait d'autre chose que des capitales de A à Z n'entre dans aucune case.
    QTest::newRow("mots hors de A à Z") << QStringList{"R-", "R\u00C9", "RA"} << QStringList{"R?"} << 0 << 0
                                        << true << "la ligne 1 (R?)" << QStringList{"RA"};
    // Une grille ouverte de 2 × 2 : chaque mot doit trouver ses deux colonnes.
    QTest::newRow("carré") << QStringList{"AB", "CD", "AC", "BD", "XY"} << QStringList{"??", "??"} << 0 << 0
                           << true << "la ligne 1 (?\?)" << QStringList{"AB", "AC"};
}

void TestCroisements::motsPossibles()
{
    QFETCH(QStringList, lexique);
    QFETCH(QStringList, grille);
    QFETCH(int, ligne);
    QFETCH(int, colonne);
    QFETCH(bool, horizontale);
    QFETCH(QString, nom);
    QFETCH(QStringList, possibles);
    const IndexLexique index = IndexDe(lexique);
    const int colonnes = int(grille.first().size());
    const CroisementsGrille c(index, int(grille.size()), colonnes, Cases(grille));
    const std::optional<int> z = c.zoneDe(ligne * colonnes + colonne, horizontale);
    QVERIFY(z);
    const AnalyseDeZone a = c.analyser(*z);
    QCOMPARE(a.nom, nom);
    QCOMPARE(Possibles(a), possibles);
    QCOMPARE(a.possibles, qint64(possibles.size()));
}

void TestCroisements::exclusionsEtComptes()
{
    const IndexLexique index = IndexDe(PetitLexique);
    const CroisementsGrille c(index, 2, 3, Cases(PetiteGrille));
    // La ligne 1 : chaque mot de son masque, dans l'ordre du lexique, avec la zone qui l'exclut.
    const AnalyseDeZone ligne = c.analyser(*c.zoneDe(0, true));
    QCOMPARE(ligne.mots.size(), std::size_t(2));
    QCOMPARE(ligne.mots[0].mot.toByteArray(), QByteArray("RA"));
    QVERIFY(ligne.mots[0].possible);
    QCOMPARE(ligne.mots[0].laisses, qint64(1)); // AS seul commence la colonne 2 par A
    QCOMPARE(ligne.mots[1].mot.toByteArray(), QByteArray("RI"));
    QVERIFY(!ligne.mots[1].possible);
    QCOMPARE(c.exclusion(ligne, ligne.mots[1]), QStringLiteral("la colonne 2 (I?)"));
    QCOMPARE(c.exclusion(ligne, ligne.mots[0]), QString());
    // Un mot que rien ne croise ne laisse rien à personne.
    const IndexLexique seul = IndexDe({"AS"});
    const AnalyseDeZone a = CroisementsGrille(seul, 1, 2, Cases({"??"})).analyser(0);
    QCOMPARE(a.mots.size(), std::size_t(1));
    QCOMPARE(a.mots[0].laisses, qint64(-1));
}

void TestCroisements::impasses_data()
{
    QTest::addColumn<QStringList>("lexique");
    QTest::addColumn<QStringList>("grille");
    QTest::addColumn<QStringList>("impasses");
    QTest::addColumn<QStringList>("bannis");
    QTest::newRow("case morte, et ses deux zones")
        << PetitLexique << PetiteGrille
        << QStringList{"la case 2-2 : la colonne 2 (?\?) et la ligne 2 (I?\?) n'ont aucune lettre en commun",
                       "la ligne 2 (I?\?) : aucun de ses 2 mots ne laisse un mot à chaque zone qui la croise",
                       "la colonne 2 (?\?) : aucun de ses 4 mots ne laisse un mot à chaque zone qui la "
                       "croise"}
        << QStringList{};
    // RA banni, RI reste seul à la ligne 1 et met I en tête de la colonne 2 ; les mots comptés sont ceux qui
    // ne sont pas bannis.
    QTest::newRow("mot banni")
        << PetitLexique << PetiteGrille
        << QStringList{"la case 1-2 : la colonne 2 (?\?) et la ligne 1 (R?) n'ont aucune lettre en commun",
                       "la case 2-2 : la colonne 2 (?\?) et la ligne 2 (I?\?) n'ont aucune lettre en commun",
                       "la ligne 1 (R?) : son seul mot ne laisse pas un mot à chaque zone qui la croise",
                       "la ligne 2 (I?\?) : aucun de ses 2 mots ne laisse un mot à chaque zone qui la croise",
                       "la colonne 2 (?\?) : aucun de ses 3 mots ne laisse un mot à chaque zone qui la "
                       "croise"}
        << QStringList{"RA"};
    QTest::newRow("seul mot banni") << PetitLexique << QStringList{"R?"}
                                    << QStringList{"la ligne 1 (R?) : aucun mot du lexique ne lui convient"}
                                    << QStringList{"RA", "RI"};
    QTest::newRow("seuls des mots hors de A à Z")
        << QStringList{"R-", "R\u00C9"} << QStringList{"R?"}
        << QStringList{"la ligne 1 (R?) : aucun mot du lexique ne lui convient"} << QStringList{};
    // Chaque case de la ligne 1 a une lettre que sa colonne prend (A, B), mais aucun mot ne les porte toutes
    // deux : AZC met C dans la colonne 3, CZB met C dans la colonne 1.
    QTest::newRow("chaque case a sa lettre, aucun mot toutes")
        << QStringList{"AX", "BY", "AZC", "CZB"} << QStringList{"???", "?#?"}
        << QStringList{"la ligne 1 (?\?\?) : aucun de ses 2 mots ne laisse un mot à chaque zone qui la "
                       "croise"}
        << QStringList{};
    // Les cases du bas n'ont chacune qu'une zone : aucune n'est morte.
    QTest::newRow("cases d'une seule zone")
        << PetitLexique << QStringList{"R?", "#?"} << QStringList{} << QStringList{};
    // Une zone sans aucun mot se dit comme zone, pas par ses cases.
    QTest::newRow("zone sans mot") << PetitLexique << QStringList{"QX"}
                                   << QStringList{"la ligne 1 (QX) : aucun mot du lexique ne lui convient"}
                                   << QStringList{};
    QTest::newRow("rien de mort") << QStringList{"AB", "CD", "AC", "BD"} << QStringList{"??", "??"}
                                  << QStringList{} << QStringList{};
}

void TestCroisements::impasses()
{
    QFETCH(QStringList, lexique);
    QFETCH(QStringList, grille);
    QFETCH(QStringList, impasses);
    QFETCH(QStringList, bannis);
    const IndexLexique index = IndexDe(lexique);
    const NotesIndex notes = Bannis(index, bannis);
    const CroisementsGrille c(index, int(grille.size()), int(grille.first().size()), Cases(grille), &notes);
    QCOMPARE(c.impasses(), impasses);
    // Les mêmes en numéros : autant de cases et de zones que de phrases.
    QCOMPARE(qsizetype(c.casesMortes().size() + c.zonesSansPossible().size()), impasses.size());
}

void TestCroisements::leRemplissageNommeLaCaseMorte()
{
    // La ligne 2 et la colonne 2 ont chacune leurs mots ; c'est leur case commune qui n'en a pas.
    const IndexLexique index = IndexDe(PetitLexique);
    const ResultatRemplissage r = Remplir(index, 2, 3, Cases(PetiteGrille));
    QCOMPARE(r.issue, ResultatRemplissage::Issue::Impossible);
    QCOMPARE(r.raison,
             QStringLiteral(
                 "la case 2-2 : la colonne 2 (?\?) et la ligne 2 (I?\?) n'ont aucune lettre en commun"));
}

void TestCroisements::commeLaRechercheExhaustive_data()
{
    QTest::addColumn<QStringList>("lexique");
    QTest::addColumn<QStringList>("grille");
    QTest::addColumn<QStringList>("bannis");
    QTest::newRow("ouverte") << LexiqueABCD() << QStringList{"????", "????", "????", "????"} << QStringList{};
    QTest::newRow("lettres posées") << LexiqueABCD() << QStringList{"A??C", "?#??", "??B?", "C??#"}
                                    << QStringList{};
    QTest::newRow("qui se bloque") << LexiqueABCD() << QStringList{"CC??", "????", "?#B?", "??#?"}
                                   << QStringList{};
    QTest::newRow("bannis") << LexiqueABCD() << QStringList{"A???", "?#??", "????", "B??#"}
                            << QStringList{"AAAA", "ABAB", "ACB", "BB", "CAB", "BCAA", "ABBB"};
    // Des grilles tirées d'une suite fixe : un quart de cases noires, un tiers de lettres.
    std::uint32_t graine = 42;
    const auto tirer = [&](std::uint32_t n) {
        graine = graine * 1664525u + 1013904223u;
        return (graine >> 16) % n;
    };
    for (int g = 0; g < 60; ++g) {
        QStringList lignes;
        for (int l = 0; l < 4; ++l) {
            QString ligne;
            for (int c = 0; c < 4; ++c) {
                const std::uint32_t r = tirer(12);
                ligne += r < 3   ? QLatin1Char('#')
                         : r < 7 ? QLatin1Char(char('A' + tirer(4)))
                                 : QLatin1Char('?');
            }
            lignes << ligne;
        }
        QTest::addRow("tirée %d", g) << LexiqueTroue() << lignes
                                     << (g % 3 ? QStringList{} : QStringList{"ABCD", "DCBA", "AD"});
    }
}

// Chaque mot de chaque zone, compté à la main : pour chaque case croisée, combien de mots la zone qui la
// croise garde avec la lettre du mot ; les cases mortes et les zones sans mot de même.
void TestCroisements::commeLaRechercheExhaustive()
{
    QFETCH(QStringList, lexique);
    QFETCH(QStringList, grille);
    QFETCH(QStringList, bannis);
    const IndexLexique index = IndexDe(lexique);
    const NotesIndex notes = Bannis(index, bannis);
    const int colonnes = int(grille.first().size());
    const QString cases = Cases(grille);
    const CroisementsGrille c(index, int(grille.size()), colonnes, cases, &notes);
    QStringList permis = lexique;
    permis.removeIf([&](const QString &m) { return bannis.contains(m); });
    std::sort(permis.begin(), permis.end());
    const auto masque = [&](int z) {
        QString m;
        for (const std::int32_t k : c.zones()[std::size_t(z)].cases)
            m += cases.at(k) == QLatin1Char(' ') ? QLatin1Char('?') : cases.at(k);
        return m;
    };
    const auto convient = [](const QString &mot, const QString &m) {
        if (mot.size() != m.size())
            return false;
        for (qsizetype i = 0; i < m.size(); ++i)
            if (m[i] != QLatin1Char('?') && m[i] != mot[i])
                return false;
        return true;
    };
    const auto compte = [&](const QString &m) {
        return qint64(
            std::count_if(permis.begin(), permis.end(), [&](const QString &w) { return convient(w, m); }));
    };
    const auto place = [&](int z, std::int32_t k) {
        const std::vector<std::int32_t> &cz = c.zones()[std::size_t(z)].cases;
        return int(std::find(cz.begin(), cz.end(), k) - cz.begin());
    };
    std::vector<int> sansPossible;
    for (int z = 0; z < int(c.zones().size()); ++z) {
        const Zone &zone = c.zones()[std::size_t(z)];
        QStringList attendus;
        std::vector<qint64> laisses;
        for (const QString &mot : permis) {
            if (!convient(mot, masque(z)))
                continue;
            bool possible = true;
            qint64 moins = -1;
            for (int p = 0; p < int(zone.cases.size()); ++p) {
                const std::optional<int> croisee = c.zoneDe(zone.cases[std::size_t(p)], !zone.horizontale);
                if (!croisee)
                    continue;
                QString m = masque(*croisee);
                m[place(*croisee, zone.cases[std::size_t(p)])] = mot[p];
                const qint64 n = compte(m);
                moins = moins < 0 ? n : std::min(moins, n);
                possible = possible && n > 0;
            }
            if (possible)
                attendus << mot;
            laisses.push_back(moins);
        }
        const AnalyseDeZone a = c.analyser(z);
        QCOMPARE(Possibles(a), attendus);
        QCOMPARE(a.mots.size(), laisses.size());
        for (std::size_t i = 0; i < laisses.size(); ++i)
            QCOMPARE(a.mots[i].laisses, laisses[i]);
        if (attendus.isEmpty())
            sansPossible.push_back(z);
    }
    QCOMPARE(c.zonesSansPossible(), sansPossible);
    std::vector<std::int32_t> mortes;
    for (std::int32_t k = 0; k < std::int32_t(cases.size()); ++k) {
        const std::optional<int> h = c.zoneDe(k, true), v = c.zoneDe(k, false);
        if (!h || !v || cases.at(k) != QLatin1Char(' ') || compte(masque(*h)) == 0 || compte(masque(*v)) == 0)
            continue;
        bool commune = false;
        for (const QChar l : QStringLiteral("ABCDE")) {
            QString mh = masque(*h), mv = masque(*v);
            mh[place(*h, k)] = l;
            mv[place(*v, k)] = l;
            commune = commune || (compte(mh) > 0 && compte(mv) > 0);
        }
        if (!commune)
            mortes.push_back(k);
    }
    QCOMPARE(c.casesMortes(), mortes);
    // Un index sans ensembles, qui compte mot à mot, rend les mêmes mots et les mêmes impasses.
    const IndexLexique sansEnsembles = IndexDe(lexique, false);
    const NotesIndex bannisSans = Bannis(sansEnsembles, bannis);
    const CroisementsGrille d(sansEnsembles, int(grille.size()), colonnes, cases, &bannisSans);
    for (int z = 0; z < int(c.zones().size()); ++z) {
        const AnalyseDeZone a = c.analyser(z), b = d.analyser(z);
        QCOMPARE(Possibles(b), Possibles(a));
        QCOMPARE(b.mots.size(), a.mots.size());
        for (std::size_t i = 0; i < a.mots.size(); ++i)
            QCOMPARE(b.mots[i].laisses, a.mots[i].laisses);
    }
    QCOMPARE(d.impasses(), c.impasses());
    QCOMPARE(d.casesMortes(), mortes);
    QCOMPARE(d.zonesSansPossible(), sansPossible);
}

QTEST_MAIN(TestCroisements)
#include "test_croisements.moc"
