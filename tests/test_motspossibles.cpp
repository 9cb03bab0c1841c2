// Les mots possibles de la zone de la case active et les impasses de la grille : le calcul sur de petites
// grilles faites à la main (ordre, notes, ce que chaque mot laisse, la cause d'une zone sans mot), le calcul
// en fond qui ne rend que la dernière demande, puis le panneau d'une vraie fenêtre par de vraies touches.
#include "appellexique.h"
#include "calculenfond.h"
#include "calquezones.h"
#include "dossiers.h"
#include "fichierlexique.h"
#include "grilleessai.h"
#include "indexessai.h"
#include "indexpartage.h"
#include "lignesaide.h"
#include "notesmots.h"
#include "noyau/motspossibles.h"
#include "panneaumotspossibles.h"

#include <QFile>
#include <QLabel>
#include <QTreeView>

namespace {
// Deux lettres : la ligne 1 (C?) prend CA ou CE ; la colonne 2 qui la croise garde alors AS et AI après
// CA, ES seul après CE.
const QStringList Lexique2{"CA", "CE", "AS", "AI", "ES"};

QStringList Mots(const std::vector<MotPropose> &liste)
{
    QStringList mots;
    for (const MotPropose &m : liste)
        mots << m.mot + (m.possible ? QString() : QStringLiteral(" ✗ ") + m.exclusion) +
                    (m.laisses >= 0 ? QStringLiteral(" %1").arg(m.laisses) : QString()) +
                    (m.marque != MarqueMot::Aucune ? QStringLiteral(" ") + TexteDeMarque(m.marque)
                                                   : QString());
    return mots;
}

DemandeCroisements Demande(const std::shared_ptr<const IndexLexique> &index, std::int32_t nbLigs,
                           std::int32_t nbCols, const QString &cases, std::int32_t active, bool horizontale)
{
    DemandeCroisements d;
    d.index = index;
    d.nbLigs = nbLigs;
    d.nbCols = nbCols;
    d.cases = cases;
    d.caseActive = active;
    d.horizontale = horizontale;
    return d;
}

void EcrireLexique(const QByteArray &contenu)
{
    QFile f(CheminLexique(GetCommonPath()));
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(contenu), contenu.size());
}
} // namespace

class TestMotsPossibles : public QObject {
    Q_OBJECT
private slots:
    void calcul_data();
    void calcul();
    void notesEtFormesRares();
    void impasses();
    void seuleLaDerniereDemandeRepond();
    void panneauAuClavierEtALaSouris();
    void panneauRetenuDUneFenetreALAutre();
    void casesMortesEnRouge();
    void aideMarqueLesCroisements();
};

void TestMotsPossibles::calcul_data()
{
    QTest::addColumn<QString>("cases"); // 2 × 2, une lettre par case, espace vide
    QTest::addColumn<int>("active");
    QTest::addColumn<bool>("horizontale");
    QTest::addColumn<bool>("tous");
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QStringList>("mots");
    QTest::addColumn<QString>("etat");
    // Les possibles d'abord par ce qu'ils laissent à la plus serrée des zones qui les croisent.
    QTest::newRow("ligne 1") << "C   " << 0 << true << false << "la ligne 1 (C?)"
                             << QStringList{"CA 2", "CE 1"} << "la ligne 1 (C?) : 2 mots possibles sur 2";
    // La colonne 2 veut un A ou un E en tête : ES n'y va pas, et dit pourquoi ; l'ordre est celui du
    // lexique.
    QTest::newRow("colonne 2, tous") << "C   " << 1 << false << true << "la colonne 2 (?\?)"
                                     << QStringList{"AI 1", "AS 1", "CA ✗ la ligne 1 (CC) 0",
                                                    "CE ✗ la ligne 1 (CC) 0", "ES 1"}
                                     << "la colonne 2 (?\?) : 3 mots possibles sur 5";
    QTest::newRow("colonne 2") << "C   " << 1 << false << false << "la colonne 2 (?\?)"
                               << QStringList{"AI 1", "AS 1", "ES 1"}
                               << "la colonne 2 (?\?) : 3 mots possibles sur 5";
    // Une case seule dans ce sens n'a pas de zone.
    QTest::newRow("sans zone") << "C.  " << 0 << true << false << "" << QStringList{}
                               << "La case active n'est dans aucune zone de deux cases ou plus dans ce sens.";
    // Un mot qui remplit déjà la zone est encore proposé, seul.
    QTest::newRow("zone pleine") << "CA  " << 0 << true << false << "la ligne 1 (CA)" << QStringList{"CA 2"}
                                 << "la ligne 1 (CA) : 1 mot possible sur 1";
}

void TestMotsPossibles::calcul()
{
    QFETCH(QString, cases);
    QFETCH(int, active);
    QFETCH(bool, horizontale);
    QFETCH(bool, tous);
    QFETCH(QString, nom);
    QFETCH(QStringList, mots);
    QFETCH(QString, etat);
    const auto index = std::make_shared<const IndexLexique>(IndexDe(Lexique2));
    DemandeCroisements d = Demande(index, 2, 2, cases, active, horizontale);
    d.tousLesMots = tous;
    const ReponseCroisements r = CalculerCroisements(d);
    QCOMPARE(r.nomZone, nom);
    QCOMPARE(Mots(tous ? r.tous : r.mots), mots);
    QCOMPARE(EtatDesMotsPossibles(r), etat);
    QVERIFY(!r.impassesCalculees);
}

void TestMotsPossibles::notesEtFormesRares()
{
    // Préféré en tête, puis les neutres, puis l'évité et la forme rare (évitée sans note donnée) ; le
    // banni n'est pas là.
    const auto index = std::make_shared<const IndexLexique>(
        IndexDe({"CA", "CE", "CI", "CO", "CU", "AS", "ES", "IS", "OS", "US", "SS"}));
    const CarteNotes carte{{"CU", Note::Preferee}, {"CA", Note::Evitee}, {"CO", Note::Bannie}};
    EnsemblesParLongueur rares(3);
    rares[2].assign(std::size_t(index->bloc(2)->mots64), 0);
    const int rangCE = RangDuMot(*index, "CE");
    rares[2][std::size_t(rangCE / 64)] |= std::uint64_t(1) << (rangCE % 64);
    DemandeCroisements d = Demande(index, 2, 2, QStringLiteral("C   "), 0, true);
    d.notes = std::make_shared<const NotesIndex>(RangerLesNotes(*index, carte, rares));
    d.carte = std::make_shared<const CarteNotes>(carte);
    const ReponseCroisements r = CalculerCroisements(d);
    QCOMPARE(Mots(r.mots), (QStringList{"CU 1 préféré", "CI 1", "CA 1 évité", "CE 1 forme rare"}));
    QCOMPARE(r.convenants, qint64(4));
}

void TestMotsPossibles::impasses()
{
    // CA et EB seuls : la case 1-2 voudrait A pour la ligne, C ou E pour la colonne ; la case 2-1 de même.
    const auto index = std::make_shared<const IndexLexique>(IndexDe({"CA", "EB"}));
    DemandeCroisements d = Demande(index, 2, 2, QStringLiteral("C   "), 0, true);
    d.impassesVoulues = true;
    const ReponseCroisements r = CalculerCroisements(d);
    QVERIFY(r.mots.empty());
    QCOMPARE(
        r.impasseDeLaZone,
        QStringLiteral("la case 1-2 : la colonne 2 (?\?) et la ligne 1 (C?) n'ont aucune lettre en commun"));
    QCOMPARE(EtatDesMotsPossibles(r),
             QStringLiteral(
                 "la ligne 1 (C?) : aucun mot possible — la case 1-2 : la colonne 2 (?\?) et la ligne 1 "
                 "(C?) n'ont aucune lettre en commun"));
    QVERIFY(r.impassesCalculees);
    QCOMPARE(r.casesMortes, (std::vector<std::int32_t>{1, 2}));
    QCOMPARE(r.casesSansPossible, (std::vector<std::int32_t>{0, 1, 2, 3}));
    // Sans aucun mot au masque : la zone le dit.
    const ReponseCroisements q = CalculerCroisements(Demande(index, 2, 2, QStringLiteral("X   "), 0, true));
    QCOMPARE(q.impasseDeLaZone, QStringLiteral("la ligne 1 (X?) : aucun mot du lexique ne lui convient"));
    // Une demande abandonnée rend ce qu'elle a, sans impasses.
    const ReponseCroisements a = CalculerCroisements(d, [] { return true; });
    QVERIFY(!a.impassesCalculees);
    QVERIFY(a.casesMortes.empty());
}

void TestMotsPossibles::seuleLaDerniereDemandeRepond()
{
    const auto index = std::make_shared<const IndexLexique>(IndexDe(Lexique2));
    CalculEnFond calcul;
    calcul.suivreNotes(1, {}, CheminLexique(GetCommonPath()));
    std::vector<ReponseCroisements> rendus;
    connect(&calcul, &CalculEnFond::rendu, this, [&](const ReponseCroisements &r) { rendus.push_back(r); });
    // Une rafale de touches : chaque demande remplace la précédente ; la réponse est celle de la dernière.
    const QStringList grilles{"    ", "C   ", "CA  ", "CAS "};
    for (int i = 0; i < 50; ++i)
        calcul.demander(Demande(index, 2, 2, grilles.at(i % 4), 0, true));
    const quint64 derniere = calcul.demander(Demande(index, 2, 2, QStringLiteral("CE  "), 0, true));
    QTRY_VERIFY(!rendus.empty());
    QTest::qWait(50);
    QCOMPARE(rendus.size(), std::size_t(1));
    const ReponseCroisements &r = rendus.front();
    QCOMPARE(r.numero, derniere);
    QCOMPARE(Mots(r.mots), QStringList{"CE 1"});
}

void TestMotsPossibles::panneauAuClavierEtALaSouris()
{
    // Toute lettre commence un mot de trois lettres, sauf S : USE ne va dans aucune ligne ni colonne.
    EcrireLexique("3\tAIR\r\n3\tCAR\r\n3\tCOL\r\n3\tCRU\r\n3\tERE\r\n3\tILE\r\n3\tLUE\r\n3\tOUI\r\n"
                  "3\tRUE\r\n3\tUSE\r\n");
    GrilleEssai g(3, 3);
    g.f->AfficherMotsPossibles(false);
    PanneauMotsPossibles *panneau = g.f->MotsPossibles();
    QVERIFY(panneau->isHidden());
    const QSize seule = g.f->size();
    g.touche(Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(g.f->Menus().MenuMotsPossibles->isChecked());
    QVERIFY(panneau->isVisible());
    QCOMPARE(g.f->size(), seule + QSize(LargeurPanneauMotsPossibles, 0));
    QTRY_VERIFY(g.f->IndexDuLexique()->actuel());
    QTreeView *liste = panneau->liste();
    // Sans une touche : la ligne 1 vide, neuf mots sur dix.
    QTRY_COMPARE(panneau->etat()->text(), QStringLiteral("la ligne 1 (??\?) : 9 mots possibles sur 10"));
    // Chaque lettre tapée suit : C en tête, CAR, COL, CRU.
    g.taper("C");
    QTRY_COMPARE(panneau->etat()->text(), QStringLiteral("la ligne 1 (C?\?) : 3 mots possibles sur 3"));
    QCOMPARE(liste->model()->rowCount(), 3);
    // La case active ailleurs : la colonne 1, dans son sens.
    g.cliquer(3);
    g.touche(Qt::Key_Down);
    QTRY_COMPARE(panneau->etat()->text(), QStringLiteral("la colonne 1 (C?\?) : 3 mots possibles sur 3"));
    // Un double clic écrit le mot dans la zone, d'un pas d'Annuler.
    const QModelIndex col =
        liste->model()->match(liste->model()->index(0, 0), Qt::DisplayRole, "COL").value(0);
    QVERIFY(col.isValid());
    // Un double clic d'une souris : un appui, puis le double clic (l'appui seul ne fait que choisir).
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualRect(col).center());
    QCOMPARE(g.contenu(3, 3), QStringLiteral(" "));
    QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, liste->visualRect(col).center());
    QCOMPARE(g.contenu(0, 0) + g.contenu(3, 3) + g.contenu(6, 6), QStringLiteral("COL"));
    // Un mot choisi est au verbicruciste : l'effacement du remplissage automatique le garde.
    for (const int n : {0, 3, 6})
        QVERIFY(!g.f->Session().grille().cellule(n).duRemplissage);
    g.touche(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(g.contenu(3, 3) + g.contenu(6, 6), QStringLiteral("  "));
    // Au clavier : un clic donne la liste, ↓ y descend, Entrée écrit ; le clavier revient à la grille.
    QTRY_COMPARE(liste->model()->rowCount(), 3);
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {},
                      liste->visualRect(liste->model()->index(0, 0)).center());
    QVERIFY(liste->hasFocus());
    const QString deuxieme = liste->model()->index(1, 0).data().toString();
    QTest::keyClick(liste, Qt::Key_Down);
    QTest::keyClick(liste, Qt::Key_Return);
    QCOMPARE(g.contenu(0, 0) + g.contenu(3, 3) + g.contenu(6, 6), deuxieme);
    QVERIFY(!liste->hasFocus());
    // Une lettre tapée quand la liste a le clavier va à la grille.
    QTRY_COMPARE(liste->model()->rowCount(), 1);
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {},
                      liste->visualRect(liste->model()->index(0, 0)).center());
    QVERIFY(liste->hasFocus());
    g.cliquer(4);
    QVERIFY(!liste->hasFocus());
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::keyClick(liste, Qt::Key_U);
    QCOMPARE(g.contenu(4, 4), QStringLiteral("U"));
    // Caché, la fenêtre revient à la taille de la grille.
    g.f->Menus().MenuMotsPossibles->trigger();
    QVERIFY(panneau->isHidden());
    QCOMPARE(g.f->size(), seule);
}

void TestMotsPossibles::panneauRetenuDUneFenetreALAutre()
{
    {
        GrilleEssai g(3, 3);
        g.f->AfficherMotsPossibles(false); // quoi qu'un essai précédent ait laissé
        g.f->Menus().MenuMotsPossibles->trigger();
        QVERIFY(g.f->MotsPossibles()->isVisible());
    }
    {
        GrilleEssai g(3, 3);
        QVERIFY(g.f->Menus().MenuMotsPossibles->isChecked());
        QVERIFY(g.f->MotsPossibles()->isVisible());
        g.f->Menus().MenuMotsPossibles->trigger();
    }
    GrilleEssai g(3, 3);
    QVERIFY(g.f->MotsPossibles()->isHidden());
}

void TestMotsPossibles::casesMortesEnRouge()
{
    // CA, AB, EB : la grille vide a de quoi ; E en tête, plus rien ne va aux cases 1-2 et 2-1.
    EcrireLexique("2\tAB\r\n2\tCA\r\n2\tEB\r\n");
    GrilleEssai g(2, 2);
    g.f->Menus().MenuZonesSansMot->trigger();
    QTRY_VERIFY(g.f->IndexDuLexique()->actuel());
    QTRY_VERIFY(g.f->Calque()->mortes().empty() && g.f->Calque()->zonesImpasses().empty());
    g.taper("E");
    // Les deux cases où aucune lettre ne va, et les quatre zones sans mot possible.
    QTRY_COMPARE(g.f->Calque()->mortes(), (std::vector<QRect>{g.c(1).Geometrie(), g.c(2).Geometrie()}));
    QCOMPARE(g.f->Calque()->zonesImpasses().size(), std::size_t(4));
    // Annuler les ôte.
    g.touche(Qt::Key_Z, Qt::ControlModifier);
    QTRY_VERIFY(g.f->Calque()->mortes().empty());
}

void TestMotsPossibles::aideMarqueLesCroisements()
{
    // La colonne 2 sous C : CA et CE y sont au masque, mais mettraient C en fin de la ligne 1.
    EcrireLexique("2\tAI\r\n2\tAS\r\n2\tCA\r\n2\tCE\r\n2\tES\r\n");
    GrilleEssai g(2, 2);
    QTRY_VERIFY(g.f->IndexDuLexique()->actuel());
    g.taper("C");
    g.touche(Qt::Key_Down);
    QStringList lignes;
    g.dialogues.actionsModales.enqueue([&](QDialog &boite) {
        auto &f3 = dynamic_cast<TForm3 &>(boite);
        f3.FormActivate();
        // L'aide s'ouvre sur toute la liste ; les croisements arrivent ensuite.
        [&] { QTRY_VERIFY(f3.Lignes().marquee()); }();
        for (int r = 0; r < f3.Lignes().rowCount(); ++r) {
            const QModelIndex i = f3.Lignes().index(r);
            lignes << i.data().toString() + QLatin1Char('|') + i.data(LignesAide::RoleExclusion).toString() +
                          QLatin1Char('|') + (i.data(Qt::ForegroundRole).isValid() ? "grisé" : "");
        }
        return ResultatAnnuler;
    });
    g.touche(Qt::Key_Insert);
    QCOMPARE(lignes,
             (QStringList{"AI||", "AS||", "CA|la ligne 1 (CC)|grisé", "CE|la ligne 1 (CC)|grisé", "ES||"}));
}

QTEST_MAIN(TestMotsPossibles)
#include "test_motspossibles.moc"
