// La recherche d'un mot par dichotomie donne la réponse de la lecture entière, sur un lexique trié, en
// désordre ou tronqué.
#include "fichiersessai.h"
#include "recherchetriee.h"

#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <random>

namespace {
// Des blocs de 12 à 2 lettres, chacun trié, assez de lignes pour que la dichotomie ait du chemin à faire.
QByteArrayList LignesTriees()
{
    QByteArrayList lignes;
    QRandomGenerator alea(7);
    for (int longueur = 12; longueur >= 2; --longueur) {
        QByteArrayList bloc;
        for (int i = 0; i < 400; ++i) {
            QByteArray mot;
            for (int j = 0; j < longueur; ++j)
                mot += char('B' + alea.bounded(24)); // ni A ni Z : les absents des bords en sont faits
            bloc << QByteArray::number(longueur) + '\t' + mot;
        }
        std::sort(bloc.begin(), bloc.end(), [](const QByteArray &a, const QByteArray &b) {
            return a.mid(a.indexOf('\t') + 1) < b.mid(b.indexOf('\t') + 1);
        });
        bloc.erase(std::unique(bloc.begin(), bloc.end()), bloc.end());
        lignes += bloc;
    }
    return lignes;
}

QByteArray Joindre(const QByteArrayList &lignes, const char *fin = "\r\n")
{
    QByteArray texte;
    for (const QByteArray &l : lignes)
        texte += l + fin;
    return texte;
}

// Les mots à chercher : premier et dernier du fichier, bords de chaque bloc, un mot du milieu, et des
// absents juste avant et juste après chaque bloc.
QByteArrayList MotsCherches(const QByteArrayList &lignes)
{
    QByteArrayList mots;
    for (qsizetype i = 0; i < lignes.size(); ++i) {
        const QByteArray mot = lignes.at(i).mid(lignes.at(i).indexOf('\t') + 1);
        const bool bord = i == 0 || i + 1 == lignes.size() ||
                          lignes.at(i - 1).indexOf('\t') != lignes.at(i).indexOf('\t') ||
                          lignes.at(i + 1).indexOf('\t') != lignes.at(i).indexOf('\t') ||
                          !lignes.at(i - 1).startsWith(lignes.at(i).left(lignes.at(i).indexOf('\t') + 1)) ||
                          !lignes.at(i + 1).startsWith(lignes.at(i).left(lignes.at(i).indexOf('\t') + 1));
        if (bord || i % 97 == 0)
            mots << mot;
    }
    for (int longueur = 1; longueur <= 13; ++longueur)
        mots << QByteArray(longueur, 'A') << QByteArray(longueur, 'Z');
    // Un préfixe d'un mot présent, et un mot présent prolongé d'une lettre.
    mots << mots.first().chopped(1) << mots.first() + 'B';
    return mots;
}
} // namespace

class TestRechercheTriee : public QObject {
    Q_OBJECT
private slots:
    void commeLaLectureEntiere_data();
    void commeLaLectureEntiere();
    void lexiqueVideOuMinuscule_data();
    void lexiqueVideOuMinuscule();
    void blocLuParMorceaux();
};

void TestRechercheTriee::commeLaLectureEntiere_data()
{
    QTest::addColumn<QByteArray>("contenu");
    QTest::addColumn<bool>("desordreVu"); // la recherche doit voir le désordre et tout lire
    const QByteArrayList triees = LignesTriees();
    const QByteArray trie = Joindre(triees);
    QTest::newRow("trié") << trie << false;
    QTest::newRow("trié, fins de ligne LF") << Joindre(triees, "\n") << false;
    QTest::newRow("trié, dernière ligne sans fin") << trie.chopped(2) << false;
    QByteArrayList melangees = triees;
    std::shuffle(melangees.begin(), melangees.end(), std::mt19937(3));
    QTest::newRow("mélangé") << Joindre(melangees) << true;
    QByteArrayList inverses = triees;
    std::reverse(inverses.begin(), inverses.end());
    QTest::newRow("à l'envers") << Joindre(inverses) << true;
    // Retouché à la main : des mots ajoutés à la fin, hors de leur bloc.
    QTest::newRow("mots ajoutés à la fin") << trie + "7\tAJOUTEE\r\n5\tAJOUT\r\n" << true;
    QTest::newRow("mot ajouté en tête") << "3\tTETE\r\n" + trie << true;
    // Tronqué : au milieu d'un mot, juste après la tabulation, au milieu du nombre, au milieu du fichier.
    const qsizetype milieu = trie.indexOf("\r\n8\t") + 5;
    QTest::newRow("tronqué au milieu d'un mot") << trie.left(milieu) << false;
    QTest::newRow("tronqué après la tabulation") << trie.left(milieu - 1) << false;
    QTest::newRow("tronqué dans le nombre") << trie.left(milieu - 2) << false;
    QTest::newRow("tronqué au milieu du fichier") << trie.left(trie.size() / 2) << false;
    QTest::newRow("lignes vides à la fin") << trie + "\r\n\r\n" << false;
    QTest::newRow("marque d'ordre en tête") << "\xEF\xBB\xBF" + trie << false;
}

void TestRechercheTriee::commeLaLectureEntiere()
{
    QFETCH(QByteArray, contenu);
    QFETCH(bool, desordreVu);
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("MotsCroisés.txt");
    Ecrire(chemin, contenu);
    QFile lexique(chemin);
    QVERIFY(lexique.open(QIODevice::ReadOnly));
    // Les lignes du fichier, pour savoir ce qu'il contient quel que soit son ordre.
    QSet<QByteArray> presentes;
    for (QByteArray ligne : contenu.split('\n'))
        presentes.insert(ligne.endsWith('\r') ? ligne.chopped(1) : ligne);
    int trouves = 0;
    for (const QByteArray &mot : MotsCherches(LignesTriees())) {
        const ReponseRecherche reponse = ChercherDansLeLexique(lexique, mot);
        QCOMPARE(reponse.desordre, desordreVu);
        if (desordreVu) {
            // En désordre, chaque ligne compte : la réponse est celle du contenu.
            QVERIFY2(reponse.trouve == presentes.contains(QByteArray::number(mot.size()) + '\t' + mot),
                     mot.constData());
            QVERIFY(!reponse.erreur.existe());
        } else {
            const ReponseRecherche attendue = ChercherDansLeBloc(lexique, mot);
            QVERIFY2(reponse.trouve == attendue.trouve, mot.constData());
            QCOMPARE(reponse.erreur.texte(), attendue.erreur.texte());
        }
        trouves += reponse.trouve ? 1 : 0;
    }
    // Des mots présents ont été trouvés, pas seulement des absents (une marque d'ordre fait échouer la
    // lecture).
    QVERIFY(trouves > 20 || contenu.startsWith("\xEF\xBB\xBF"));
}

void TestRechercheTriee::lexiqueVideOuMinuscule_data()
{
    QTest::addColumn<QByteArray>("contenu");
    QTest::addColumn<QByteArray>("mot");
    QTest::newRow("vide") << QByteArray() << QByteArray("MOT");
    QTest::newRow("un saut de ligne") << QByteArray("\n") << QByteArray("MOT");
    QTest::newRow("une ligne, présent") << QByteArray("3\tMOT\r\n") << QByteArray("MOT");
    QTest::newRow("une ligne, absent") << QByteArray("3\tMOT\r\n") << QByteArray("MOU");
    QTest::newRow("deux lignes") << QByteArray("4\tMOTS\r\n3\tMOT") << QByteArray("MOT");
    QTest::newRow("ligne sans nombre") << QByteArray("3\tMOT\r\nMOTS\r\n") << QByteArray("MOTS");
}

void TestRechercheTriee::lexiqueVideOuMinuscule()
{
    QFETCH(QByteArray, contenu);
    QFETCH(QByteArray, mot);
    QTemporaryDir dossier;
    Ecrire(dossier.filePath("L"), contenu);
    QFile lexique(dossier.filePath("L"));
    QVERIFY(lexique.open(QIODevice::ReadOnly));
    const ReponseRecherche attendue = ChercherDansLeBloc(lexique, mot);
    const ReponseRecherche reponse = ChercherDansLeLexique(lexique, mot);
    QCOMPARE(reponse.trouve, attendue.trouve);
    QCOMPARE(reponse.erreur.texte(), attendue.erreur.texte());
}

// Un bloc plus grand qu'un morceau de lecture : rendu en lignes entières, sans rien perdre ni doubler, et
// borné à ses propres lignes.
void TestRechercheTriee::blocLuParMorceaux()
{
    // Des mots en ordre : i écrit en base 26, en lettres.
    const auto enLettres = [](int i, int chiffres) {
        QByteArray mot(chiffres, 'A');
        for (int k = chiffres - 1; k >= 0; --k, i /= 26)
            mot[k] = char('A' + i % 26);
        return mot;
    };
    QByteArray avant, bloc, apres;
    for (int i = 0; i < 3000; ++i)
        avant += "7\tA" + enLettres(i, 6) + "\r\n";
    for (int a = 0; a < 26; ++a)
        for (int b = 0; b < 26; ++b)
            for (int c = 0; c < 60; ++c)
                bloc += QByteArray("6\t") + char('A' + a) + char('A' + b) + enLettres(c, 2) + "QQ\r\n";
    for (int i = 0; i < 3000; ++i)
        apres += "5\tZ" + enLettres(i, 4) + "\r\n";
    QVERIFY(bloc.size() > (1 << 18));
    QTemporaryDir dossier;
    Ecrire(dossier.filePath("L"), avant + bloc + apres);
    QFile lexique(dossier.filePath("L"));
    QVERIFY(lexique.open(QIODevice::ReadOnly));
    LexiqueTrie trie(lexique.handle(), lexique.size());
    std::int64_t debut = 0, fin = 0;
    QCOMPARE(trie.bloc(6, debut, fin), LexiqueTrie::Etat::Trie);
    QCOMPARE(debut, avant.size());
    QCOMPARE(fin, avant.size() + bloc.size());
    QByteArray relu;
    int morceaux = 0;
    QVERIFY(trie.lireParMorceaux(debut, fin, [&](std::string_view morceau) {
        ++morceaux;
        relu += QByteArray(morceau.data(), qsizetype(morceau.size()));
        return !morceau.empty() && morceau.back() == '\n';
    }));
    QVERIFY(morceaux > 1);
    QCOMPARE(relu, bloc);
    // Un bloc absent est vide ; « traiter » qui renonce arrête la lecture.
    QCOMPARE(trie.bloc(3, debut, fin), LexiqueTrie::Etat::Trie);
    QCOMPARE(debut, fin);
    QCOMPARE(trie.bloc(6, debut, fin), LexiqueTrie::Etat::Trie);
    QVERIFY(!trie.lireParMorceaux(debut, fin, [](std::string_view) { return false; }));
}

QTEST_APPLESS_MAIN(TestRechercheTriee)
#include "test_recherchetriee.moc"
