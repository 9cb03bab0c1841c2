// L'index du lexique face à la lecture du fichier qu'il remplace : mêmes comptes, mêmes mots, même ordre, et
// il se récuse là où il ne dirait pas exactement la même chose.
#include "indexlexique.h"
#include "recherchemasque.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <random>
#include <set>

namespace {
// Un lexique trié à la manière du fichier : les plus longs d'abord, puis l'ordre des octets. Les lettres
// suivent à peu près leur fréquence en français, pour que les masques aient des comptes variés.
QByteArray LexiqueAuHasard(int nombre, unsigned graine)
{
    const char *frequentes = "EEEEEAAAASSSIIINNNTTTRRRLLUUOODDCCMMPGBVHFQYXJKWZ";
    std::mt19937 hasard(graine);
    std::set<std::pair<int, QByteArray>> mots;
    while (int(mots.size()) < nombre) {
        const int longueur = 2 + int(hasard() % 11);
        QByteArray mot;
        for (int i = 0; i < longueur; ++i)
            mot += frequentes[hasard() % std::strlen(frequentes)];
        mots.insert({-longueur, mot});
    }
    QByteArray lexique;
    for (const auto &[moinsLongueur, mot] : mots)
        lexique += QByteArray::number(-moinsLongueur) + '\t' + mot + "\r\n";
    return lexique;
}

QStringList ParLaLecture(const QByteArray &lexique, const QByteArray &masque, QString &erreur)
{
    QBuffer tampon;
    tampon.setData(lexique);
    tampon.open(QIODevice::ReadOnly);
    QStringList mots;
    erreur = ChercherMasque(
                 tampon, masque, [&](QByteArrayView mot) { mots << QString::fromLatin1(mot); }, 111)
                 .texte();
    return mots;
}

bool Construire(IndexLexique &index, const QByteArray &lexique, QString &raison, bool ensembles = true)
{
    QBuffer tampon;
    tampon.setData(lexique);
    tampon.open(QIODevice::ReadOnly);
    return index.construire(tampon, 111, raison, nullptr, nullptr, ensembles);
}

QStringList ParLIndex(const IndexLexique &index, const QByteArray &masque)
{
    QStringList mots;
    index.lister(masque, [&](QByteArrayView mot) { mots << QString::fromLatin1(mot); });
    return mots;
}

// L'index rend pour ce masque le compte et la liste de la lecture, sans erreur de celle-ci.
void MemeQueLaLecture(const IndexLexique &index, const QByteArray &lexique, const QByteArray &masque)
{
    QString erreur;
    const QStringList attendus = ParLaLecture(lexique, masque, erreur);
    QCOMPARE(erreur, QString());
    QCOMPARE(index.compter(masque), attendus.size());
    QCOMPARE(ParLIndex(index, masque), attendus);
}
} // namespace

class TestIndexLexique : public QObject {
    Q_OBJECT
private slots:
    void memesMotsQueLaLecture_data();
    void memesMotsQueLaLecture();
    void masquesAuHasard();
    void lexiquesParticuliers_data();
    void lexiquesParticuliers();
    void lexiqueIlisibleRefuse_data();
    void lexiqueIlisibleRefuse();
    void lignesQuiNeSAccordentPas_data();
    void lignesQuiNeSAccordentPas();
};

void TestIndexLexique::memesMotsQueLaLecture_data()
{
    QTest::addColumn<QByteArray>("masque");
    for (const char *masque :
         {"  ", "E ", " E", "ES", "    ", "E  E", "   S", "S A E", "       ", "E     E", "          ",
          "A         S", "EEEEEEEEEEEE", "Z", "QQ", "            ", "  A  A  A  "})
        QTest::newRow(masque) << QByteArray(masque);
}

void TestIndexLexique::memesMotsQueLaLecture()
{
    QFETCH(QByteArray, masque);
    static const QByteArray lexique = LexiqueAuHasard(20000, 7);
    IndexLexique index;
    QString raison;
    QVERIFY2(Construire(index, lexique, raison), qPrintable(raison));
    QCOMPARE(index.nombreDeMots(), 20000);
    QVERIFY(index.couvre(masque));
    MemeQueLaLecture(index, lexique, masque);
    // Sans ensembles, l'index ne couvre plus le masque, mais son intersection, mot à mot, est la même.
    IndexLexique sans;
    QVERIFY(Construire(sans, lexique, raison, false));
    QVERIFY(!sans.couvre(masque));
    std::vector<std::uint64_t> attendu, obtenu;
    IndexLexique::Intersection(*index.bloc(int(masque.size())), masque, attendu);
    IndexLexique::Intersection(*sans.bloc(int(masque.size())), masque, obtenu);
    QCOMPARE(obtenu, attendu);
}

// Mille masques tirés de mots du lexique, quelques lettres gardées : des comptes de un à des milliers.
void TestIndexLexique::masquesAuHasard()
{
    const QByteArray lexique = LexiqueAuHasard(5000, 11);
    IndexLexique index;
    QString raison;
    QVERIFY(Construire(index, lexique, raison));
    const QList<QByteArray> lignes = lexique.split('\n');
    std::mt19937 hasard(3);
    for (int essai = 0; essai < 1000; ++essai) {
        QByteArray masque = lignes.at(qsizetype(hasard() % (lignes.size() - 1))).trimmed().split('\t').last();
        for (char &c : masque)
            if (hasard() % 3 != 0)
                c = ' ';
        MemeQueLaLecture(index, lexique, masque);
        if (QTest::currentTestFailed())
            return;
    }
}

// Ce que la lecture fait d'un lexique inhabituel, l'index le fait aussi, ou se récuse.
void TestIndexLexique::lexiquesParticuliers_data()
{
    QTest::addColumn<QByteArray>("lexique");
    QTest::addColumn<QByteArray>("masque");
    QTest::addColumn<bool>("couvert");
    // Un second bloc de la même longueur : la lecture s'arrête à la fin du premier.
    QTest::newRow("deux blocs de 3") << QByteArray("3\tABC\r\n2\tAB\r\n3\tABD\r\n") << QByteArray("AB ")
                                     << true;
    QTest::newRow("caractère inconnu") << QByteArray("3\tA?C\r\n3\tABC\r\n") << QByteArray("A C") << true;
    QTest::newRow("inconnu sous une lettre")
        << QByteArray("3\tA?C\r\n3\tABC\r\n") << QByteArray(" B ") << true;
    QTest::newRow("fins de ligne LF, sans fin") << QByteArray("4\tTOUT\n2\tOU") << QByteArray("O ") << true;
    QTest::newRow("longueur absente") << QByteArray("3\tABC\r\n") << QByteArray("    ") << true;
    QTest::newRow("mot plus court que son nombre") << QByteArray("4\tABC\r\n") << QByteArray("AB  ") << false;
    QTest::newRow("minuscules") << QByteArray("3\tabc\r\n") << QByteArray("   ") << false;
    QTest::newRow("masque accentué") << QByteArray("3\tABC\r\n") << QByteArray("A\xc9") << false;
    QTest::newRow("masque trop long") << QByteArray("3\tABC\r\n") << QByteArray(101, ' ') << false;
}

void TestIndexLexique::lexiquesParticuliers()
{
    QFETCH(QByteArray, lexique);
    QFETCH(QByteArray, masque);
    QFETCH(bool, couvert);
    IndexLexique index;
    QString raison;
    QVERIFY2(Construire(index, lexique, raison), qPrintable(raison));
    QCOMPARE(index.couvre(masque), couvert);
    if (couvert)
        MemeQueLaLecture(index, lexique, masque);
}

void TestIndexLexique::lexiqueIlisibleRefuse_data()
{
    QTest::addColumn<QByteArray>("lexique");
    QTest::addColumn<QString>("raison");
    QTest::newRow("nombre illisible")
        << QByteArray("3\tABC\r\nx\tAB\r\n") << "Ligne 2 : « x\tAB » : le nombre";
    QTest::newRow("ligne sans tabulation") << QByteArray("3\tABC\r\n\r\n2\tAB\r\n") << "Ligne 2";
    QTest::newRow("ligne démesurée") << QByteArray("3\tABC\r\n200\t" + QByteArray(200, 'A') + "\r\n")
                                     << "Ligne 2";
}

void TestIndexLexique::lexiqueIlisibleRefuse()
{
    QFETCH(QByteArray, lexique);
    QFETCH(QString, raison);
    IndexLexique index;
    QString lue;
    QVERIFY(!Construire(index, lexique, lue));
    QVERIFY2(lue.startsWith(raison), qPrintable(lue));
    QVERIFY(index.vide());
    QVERIFY(!index.couvre("   "));
}

void TestIndexLexique::lignesQuiNeSAccordentPas_data()
{
    QTest::addColumn<QByteArray>("lexique");
    QTest::addColumn<QByteArray>("masque");
    QTest::addColumn<QStringList>("mots"); // ceux de l'index, pour le remplissage et les comptes
    QTest::addColumn<QStringList>("ecartees");
    QTest::newRow("mot plus long que son nombre")
        << QByteArray("5\tLATINZ\r\n5\tMOTUS\r\n") << QByteArray("     ") << QStringList{"MOTUS"}
        << QStringList{"ligne 1 : « 5<TAB>LATINZ » : le nombre 5 ne s'accorde pas avec le mot, de 6 lettres"};
    QTest::newRow("mot plus court que son nombre")
        << QByteArray("6\tABCDEF\r\n4\tABCD\r\n4\tABC\r\n") << QByteArray("AB  ") << QStringList{"ABCD"}
        << QStringList{"ligne 3 : « 4<TAB>ABC » : le nombre 4 ne s'accorde pas avec le mot, de 3 lettres"};
    QTest::newRow("fins de ligne CR CR LF")
        << QByteArray("6\tLATIN\r\r\n5\tLATIN\r\r\n5\tMOTUS\r\n") << QByteArray("     ")
        << QStringList{"MOTUS"} << QStringList{"ligne 2 : « 5<TAB>LATIN<CR> » : un retour chariot (CR)"};
    QTest::newRow("fins de ligne CR seul")
        << QByteArray("5\tLATIN\r5\tMOTUS\r") << QByteArray("     ") << QStringList{}
        << QStringList{"ligne 1 : « 5<TAB>LATIN<CR>5<TAB>MOTUS » : un retour chariot (CR)"};
    QByteArray beaucoup;
    for (char c = 'A'; c <= 'Z'; ++c)
        beaucoup += QByteArray("3\t") + c + "Z\r\n";
    QTest::newRow("beaucoup : les cinq premières dites, les autres comptées")
        << beaucoup + "2\tOK\r\n"
        << QByteArray("   ") << QStringList{}
        << QStringList{"ligne 5 : « 3<TAB>EZ »", "… et 21 autres lignes écartées de même."};
}

// Une ligne dont le mot ne s'accorde pas à son nombre reste hors de l'index, par la lecture entière comme
// par celle des seules longueurs voulues ; elle est nommée avec son numéro, et l'index se récuse pour l'aide
// du lexique, qui lit alors le fichier et la montre telle qu'écrite.
void TestIndexLexique::lignesQuiNeSAccordentPas()
{
    QFETCH(QByteArray, lexique);
    QFETCH(QByteArray, masque);
    QFETCH(QStringList, mots);
    QFETCH(QStringList, ecartees);
    QTemporaryDir dossier;
    QFile fichier(dossier.filePath("MotsCroisés.txt"));
    QVERIFY(fichier.open(QIODevice::ReadWrite));
    QCOMPARE(fichier.write(lexique), lexique.size());
    QVERIFY(fichier.flush());
    for (const bool parLongueurs : {false, true}) {
        IndexLexique index;
        QString raison;
        QVERIFY(fichier.seek(0));
        std::vector<bool> longueurs(IndexLexique::LongueurMax + 1, false);
        longueurs[std::size_t(masque.size())] = true;
        QVERIFY2(parLongueurs ? index.construireLongueurs(fichier, longueurs, 111, raison)
                              : index.construire(fichier, 111, raison),
                 qPrintable(raison));
        QVERIFY(!index.couvre(masque));
        QVERIFY(index.couvreLesMots(masque));
        QCOMPARE(ParLIndex(index, masque), mots);
        QCOMPARE(index.compter(masque), mots.size());
        const QString dites = index.ecartees().textes().join('\n');
        for (const QString &ecartee : ecartees)
            QVERIFY2(dites.contains(ecartee), qPrintable(dites));
        QVERIFY(index.ecartees().textes().size() <= LignesEcartees::Gardees + 1);
    }
}

QTEST_GUILESS_MAIN(TestIndexLexique)
#include "test_indexlexique.moc"
