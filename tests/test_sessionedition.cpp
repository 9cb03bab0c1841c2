// La session d'édition, sans fenêtre : l'historique (pas, groupes, définitions, propriétés), la zone de
// l'aide, le remplissage et la grille de secours.
#include "noyau/sessionedition.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

class TestSessionEdition : public QObject {
    Q_OBJECT
private slots:
    void annulerEtRetablirParPas();
    void unGroupeSeDefaitDUnCoup();
    void unPasNouveauPerdCeQuiEtaitARetablir();
    void laZoneDeLAideEtSonMot();
    void autreSolutionSeulementSurLeDernierRemplissage();
    void secoursSeulementPourUneGrilleModifiee();
    void laDefinitionQuiSEcritEstGardeeAuSecours();
    void ceQuUnEnregistrementEcriraitOuRefuse();
    void effacerLaSelection();
    void selectionAuClavier_data();
    void selectionAuClavier();
    void effacerLeRemplissage_data();
    void effacerLeRemplissage();
};

namespace {
void Commencer(SessionEdition &s, int lignes = 3, int colonnes = 4)
{
    s.commencer(
        {ReglagesDUneGrilleNouvelle(lignes, colonnes), QString(lignes * colonnes, QLatin1Char(' ')), {}, {}},
        {}, true);
}

QString Cases(const SessionEdition &s)
{
    return s.grille().document().cases;
}
} // namespace

void TestSessionEdition::annulerEtRetablirParPas()
{
    SessionEdition s;
    Commencer(s);
    s.toucher('A');
    QVERIFY(s.changerDefinition({true, 0}, QStringLiteral("Début.")).has_value());
    // Le même texte redit ne fait pas de pas.
    QVERIFY(!s.changerDefinition({true, 0}, QStringLiteral("Début.")).has_value());
    ProprietesGrille apres = s.grille().proprietes();
    apres.titre = QStringLiteral("Crêpes");
    QVERIFY(s.changerProprietes(apres));
    // Un changement vide n'est pas un pas.
    s.noter(Modification{});
    QCOMPARE(s.historique().nombre(), 3);

    QCOMPARE(s.annuler().size(), std::size_t(1));
    QCOMPARE(s.grille().proprietes().titre, QString());
    s.annuler();
    QCOMPARE(s.grille().definition({true, 0}), QString());
    s.annuler();
    QCOMPARE(Cases(s).left(1), QStringLiteral(" "));
    QCOMPARE(s.grille().caseActive(), 0);
    QVERIFY(!s.grille().modifiee());
    QVERIFY(!s.historique().peutAnnuler());
    QVERIFY(s.annuler().empty());

    s.retablir();
    s.retablir();
    s.retablir();
    QCOMPARE(Cases(s).left(1), QStringLiteral("A"));
    QCOMPARE(s.grille().definition({true, 0}), QStringLiteral("Début."));
    QCOMPARE(s.grille().proprietes().titre, QStringLiteral("Crêpes"));
    QVERIFY(!s.historique().peutRetablir());
}

void TestSessionEdition::unGroupeSeDefaitDUnCoup()
{
    SessionEdition s;
    Commencer(s);
    s.ouvrirGroupe();
    s.toucher('O');
    s.toucher('E');
    s.fermerGroupe();
    // Un groupe vide ne fait pas de pas.
    s.ouvrirGroupe();
    s.fermerGroupe();
    s.toucher('U');
    QCOMPARE(s.historique().nombre(), 2);
    s.annuler();
    QCOMPARE(Cases(s).left(3), QStringLiteral("OE "));
    // Les deux lettres à l'envers, d'un coup : la case active revient à la première.
    QCOMPARE(s.annuler().size(), std::size_t(2));
    QCOMPARE(Cases(s).left(3), QStringLiteral("   "));
    QCOMPARE(s.grille().caseActive(), 0);
    s.retablir();
    QCOMPARE(Cases(s).left(3), QStringLiteral("OE "));
    QCOMPARE(s.grille().caseActive(), 2);
}

void TestSessionEdition::unPasNouveauPerdCeQuiEtaitARetablir()
{
    SessionEdition s;
    Commencer(s);
    s.toucher('A');
    s.toucher('B');
    s.annuler();
    s.toucher('C');
    QCOMPARE(s.historique().nombre(), 2);
    QVERIFY(!s.historique().peutRetablir());
    QCOMPARE(Cases(s).left(2), QStringLiteral("AC"));
    // Une grille nouvelle commence sans histoire.
    Commencer(s);
    QCOMPARE(s.historique().nombre(), 0);
}

void TestSessionEdition::laZoneDeLAideEtSonMot()
{
    SessionEdition s;
    Commencer(s, 3, 4);
    s.toucher(35); // une touche sans rôle avance d'une case
    s.toucher('.');
    s.grille().choisirCase(6);
    // La ligne 2 est libre : la zone va de la colonne 1 à la colonne 4.
    QCOMPARE(s.rechercherMasque(Horiz, Droite), QStringLiteral("    "));
    QCOMPARE(s.zone().LigDeb, 1);
    QCOMPARE(s.zone().ColDeb, 0);
    QCOMPARE(s.zone().ColFin, 3);
    const int pas = s.historique().nombre();
    const Modification m = s.placerMot(QStringLiteral("NOTE"));
    QCOMPARE(m.cases.size(), std::size_t(4));
    QCOMPARE(Cases(s).mid(4, 4), QStringLiteral("NOTE"));
    QCOMPARE(s.historique().nombre(), pas + 1);
    s.annuler();
    QCOMPARE(Cases(s).mid(4, 4), QStringLiteral("    "));
}

void TestSessionEdition::autreSolutionSeulementSurLeDernierRemplissage()
{
    SessionEdition s;
    Commencer(s, 1, 4);
    SessionRemplissage &r = s.remplissage();
    QVERIFY(!r.autrePossible(Cases(s)));
    r.depart = Cases(s);
    s.poserRemplissage(QStringLiteral("MAIS"));
    QCOMPARE(r.dernier, QStringLiteral("MAIS"));
    QVERIFY(r.autrePossible(Cases(s)));
    // Le remplissage est un seul pas ; une lettre changée depuis, et il ne vaut plus.
    QCOMPARE(s.historique().nombre(), 1);
    s.toucher('R');
    QVERIFY(!r.autrePossible(Cases(s)));
    s.annuler();
    QVERIFY(r.autrePossible(Cases(s)));
}

void TestSessionEdition::secoursSeulementPourUneGrilleModifiee()
{
    QTemporaryDir dossier;
    qputenv("XDG_STATE_HOME", dossier.path().toUtf8());
    const QString secours = dossier.filePath(QStringLiteral("quadri"));
    const auto laissees = [&] {
        return QDir(secours).entryList({QStringLiteral("*.qdo")}, QDir::Files).size();
    };
    SessionEdition s;
    Commencer(s);
    const QDateTime heure = QDateTime::currentDateTime();
    // Rien à garder tant que la grille est son document.
    QCOMPARE(s.garderSecours(heure), QString());
    QCOMPARE(laissees(), 0);
    s.toucher('A');
    QCOMPARE(s.garderSecours(heure), QString());
    QCOMPARE(laissees(), 1);
    // Revenue à son document, la grille n'a plus de grille de secours.
    s.annuler();
    QCOMPARE(s.garderSecours(heure), QString());
    QCOMPARE(laissees(), 0);

    // Un dossier où rien ne s'écrit : dit une fois, pas à chaque essai.
    s.retablir();
    QDir().rmdir(secours);
    QFile bouchon(secours);
    QVERIFY(bouchon.open(QIODevice::WriteOnly));
    bouchon.close();
    const QString erreur = s.garderSecours(heure);
    QVERIFY2(erreur.startsWith(QStringLiteral("La grille de secours n'a pas pu être écrite")),
             qPrintable(erreur));
    s.toucher('B');
    QCOMPARE(s.garderSecours(heure), QString());
}

void TestSessionEdition::laDefinitionQuiSEcritEstGardeeAuSecours()
{
    SessionEdition s;
    Commencer(s);
    s.commencerDefinition({false, 2}, QString());
    s.ecrireDefinition(QStringLiteral("Sans fin"));
    QVERIFY(s.definitionEnCours().has_value());
    // À l'écran, pas encore dans la grille : ni l'historique ni le document n'ont changé.
    QCOMPARE(s.documentAffiche().definitionsV.value(2), QStringLiteral("Sans fin"));
    QCOMPARE(s.grille().definition({false, 2}), QString());
    QCOMPARE(s.historique().nombre(), 0);
    s.finirDefinition();
    QCOMPARE(s.documentAffiche().definitionsV.value(2), QString());
}

void TestSessionEdition::ceQuUnEnregistrementEcriraitOuRefuse()
{
    QTemporaryDir dossier;
    SessionEdition s;
    Commencer(s);
    s.toucher('A');
    const QString nom = dossier.filePath(QStringLiteral("g.qdo"));
    const Enregistrement e = s.preparerEnregistrement(nom);
    QCOMPARE(e.refus, QString());
    QCOMPARE(e.contenu, EcrireDocument(s.grille().document()));
    // Rien n'est écrit ni nommé avant que la fenêtre dise le document sur le disque.
    QVERIFY(!QFileInfo::exists(nom));
    QVERIFY(s.grille().nomDocument().isEmpty());
    s.enregistree(nom);
    QCOMPARE(s.grille().nomDocument(), nom);
    QVERIFY(!s.grille().modifiee());

    // Un tube nommé attendrait un lecteur ; un dossier n'est pas un document.
    const QByteArray tube = dossier.filePath(QStringLiteral("tube")).toUtf8();
    QCOMPARE(mkfifo(tube.constData(), 0600), 0);
    for (const QString &refuse : {QString::fromUtf8(tube), dossier.path()}) {
        const Enregistrement r = s.preparerEnregistrement(refuse);
        QVERIFY2(r.refus.startsWith(QStringLiteral("La grille n'a pas pu être enregistrée")),
                 qPrintable(refuse));
        QVERIFY(r.contenu.isEmpty());
    }
    // Un document que la lecture refuserait n'est pas écrit.
    s.grille().changerDefinition({true, 0}, QString(int(TailleMaxDocument), QLatin1Char('x')));
    const Enregistrement trop = s.preparerEnregistrement(nom);
    QVERIFY2(trop.refus.contains(QStringLiteral("Raccourcissez la définition")), qPrintable(trop.refus));
}

void TestSessionEdition::effacerLaSelection()
{
    SessionEdition s;
    s.commencer({ReglagesDUneGrilleNouvelle(3, 4), QStringLiteral("ABCDEF.GHIJK"), {}, {}}, {}, true);
    // De la case 2-3 à la case 1-2 : le rectangle des colonnes 2 et 3, lignes 1 et 2.
    s.selectionner(6, 1);
    QCOMPARE(s.selection(), QRect(1, 0, 2, 2));
    QVERIFY(s.dansLaSelection(5) && s.dansLaSelection(2) && !s.dansLaSelection(4) && !s.dansLaSelection(9));
    const int pas = s.historique().nombre();
    const Modification m = s.effacerSelection();
    QCOMPARE(m.cases.size(), std::size_t(3)); // B, C et F ; la case noire reste
    QCOMPARE(Cases(s), QStringLiteral("A  DE .GHIJK"));
    QCOMPARE(s.historique().nombre(), pas + 1);
    s.annuler();
    QCOMPARE(Cases(s), QStringLiteral("ABCDEF.GHIJK"));
    // Hors de la grille, ou sans grille nouvelle : plus de sélection.
    s.selectionner(0, 99);
    QVERIFY(s.selection().isEmpty());
    QVERIFY(s.effacerSelection().vide());
    s.selectionner(0, 5);
    Commencer(s);
    QVERIFY(s.selection().isEmpty());
}

void TestSessionEdition::selectionAuClavier_data()
{
    // Une grille de 3 × 4 : la case active, le trait tiré avant (départ, arrivée ; -1 : aucun), les flèches
    // tenues avec Maj (G, H, D, B) et le rectangle qui en sort (colonne, ligne, largeur, hauteur).
    QTest::addColumn<int>("active");
    QTest::addColumn<int>("depuis");
    QTest::addColumn<int>("jusqua");
    QTest::addColumn<QString>("fleches");
    QTest::addColumn<QRect>("selection");
    QTest::newRow("de la case active, à droite") << 5 << -1 << -1 << "D" << QRect(1, 1, 2, 1);
    QTest::newRow("deux fois en bas, une à gauche") << 1 << -1 << -1 << "BBG" << QRect(0, 0, 2, 3);
    QTest::newRow("vers le haut-gauche du départ") << 6 << -1 << -1 << "HG" << QRect(1, 0, 2, 2);
    QTest::newRow("aller et retour : la case seule") << 5 << -1 << -1 << "DG" << QRect(1, 1, 1, 1);
    QTest::newRow("au bord, la sélection ne sort pas") << 3 << -1 << -1 << "DDHB" << QRect(3, 0, 1, 2);
    QTest::newRow("coin : rien au-delà") << 0 << -1 << -1 << "GH" << QRect(0, 0, 1, 1);
    QTest::newRow("après un trait : de son arrivée") << 0 << 0 << 5 << "D" << QRect(0, 0, 3, 2);
    QTest::newRow("après un trait à rebours") << 6 << 6 << 0 << "B" << QRect(0, 1, 3, 1);
    QTest::newRow("la case active ne compte plus") << 11 << 0 << 1 << "B" << QRect(0, 0, 2, 2);
}

void TestSessionEdition::selectionAuClavier()
{
    QFETCH(int, active);
    QFETCH(int, depuis);
    QFETCH(int, jusqua);
    QFETCH(QString, fleches);
    QFETCH(QRect, selection);
    SessionEdition s;
    s.commencer({ReglagesDUneGrilleNouvelle(3, 4), QStringLiteral("AB.DEFGHIJKL"), {}, {}}, {}, true);
    s.grille().choisirCase(active);
    if (depuis >= 0)
        s.selectionner(depuis, jusqua);
    const QString cases = Cases(s);
    for (const QChar f : fleches)
        s.etendreSelection(f == u'G' ? flGauche : f == u'H' ? flHaut : f == u'D' ? flDroite : flBas);
    QCOMPARE(s.selection(), selection);
    // Rien d'autre ne change : ni la case active, ni les lettres, ni l'historique.
    QCOMPARE(s.grille().caseActive(), active);
    QCOMPARE(Cases(s), cases);
    QCOMPARE(s.historique().nombre(), 0);
    // Oubliée, elle repart de la case active.
    s.oublierSelection();
    QVERIFY(s.selection().isEmpty());
    s.etendreSelection(flDroite);
    QVERIFY(s.dansLaSelection(active));
}

void TestSessionEdition::effacerLeRemplissage_data()
{
    // Une grille de 2 × 4, « A. » posés par le verbicruciste, puis des gestes : « R:CASES » un remplissage
    // posé (de ses premières cases), « cN » la case N active, « tX » la touche X (« t. » noircit, « t_ »
    // vide, « tB » la flèche bas), « M:MOT » le mot de l'aide dans la zone horizontale de la case active,
    // « S:N-M » la sélection de N à M effacée, « O:CASES » une autre grille ouverte, « sym » la symétrie
    // centrale, « Z » Annuler, « Y » Rétablir, « E » Effacer le remplissage automatique. Puis les cases, et
    // s'il reste du remplissage à effacer.
    QTest::addColumn<QString>("gestes");
    QTest::addColumn<QString>("cases");
    QTest::addColumn<bool>("resteDuRemplissage");
    QTest::newRow("le remplissage s'en va, la lettre du verbicruciste reste") << "R:A.CDEFGH E"
                                                                              << "A.      " << false;
    QTest::newRow("un pas d'Annuler le ramène, effaçable encore") << "R:A.CDEFGH E Z"
                                                                  << "A.CDEFGH" << true;
    QTest::newRow("annulé puis rétabli : toujours du remplissage") << "R:A.CDEFGH Z Y E"
                                                                   << "A.      " << false;
    QTest::newRow("une lettre retapée est au verbicruciste") << "R:A.CDEFGH c4 tX E"
                                                             << "A.  X   " << false;
    QTest::newRow("même retapée identique") << "R:A.CDEFGH c4 tE E"
                                            << "A.  E   " << false;
    QTest::newRow("retapée identique puis annulée : au remplissage") << "R:A.CDEFGH c4 tE Z E"
                                                                     << "A.      " << false;
    QTest::newRow("vidée puis annulée : au remplissage") << "R:A.CDEFGH c4 t_ Z E"
                                                         << "A.      " << false;
    QTest::newRow("une flèche ne la prend pas") << "R:A.CDEFGH c4 tB E"
                                                << "A.      " << false;
    QTest::newRow("noircie, la case noire reste") << "R:A.CDEFGH c4 t. E"
                                                  << "A.  .   " << false;
    QTest::newRow("noircie avec sa partenaire") << "sym R:A.CDEFGH c5 t. E"
                                                << "A..  .  " << false;
    QTest::newRow("le mot de l'aide est au verbicruciste") << "R:A.CDEFGH c4 M:EFYZ E"
                                                           << "A.  EFYZ" << false;
    QTest::newRow("sélection effacée puis annulée : au remplissage") << "R:A.CDEFGH S:2-7 Z E"
                                                                     << "A.      " << false;
    QTest::newRow("un remplissage garde les lettres qu'il trouve") << "c2 tQ R:A.QDEFGH E"
                                                                   << "A.Q     " << false;
    QTest::newRow("un deuxième remplissage s'efface aussi") << "R:A.CD c4 tX R:A.CDXFGH E"
                                                            << "A.  X   " << false;
    QTest::newRow("rien du remplissage : rien à effacer") << "c2 tK E"
                                                          << "A.K     " << false;
    QTest::newRow("une autre grille l'oublie") << "R:A.CDEFGH O:A.CDEFGH E"
                                               << "A.CDEFGH" << false;
}

void TestSessionEdition::effacerLeRemplissage()
{
    QFETCH(QString, gestes);
    QFETCH(QString, cases);
    QFETCH(bool, resteDuRemplissage);
    SessionEdition s;
    s.commencer({ReglagesDUneGrilleNouvelle(2, 4), QStringLiteral("A.      "), {}, {}}, {}, true);
    const QMap<QChar, std::uint16_t> touches{{u'.', 190}, {u'_', 32}, {u'B', 40}};
    for (const QString &geste : gestes.split(u' ')) {
        const QString suite = geste.mid(2);
        if (geste.startsWith(u"R:")) {
            s.poserRemplissage(suite);
        } else if (geste.startsWith(u"O:")) {
            s.commencer({ReglagesDUneGrilleNouvelle(2, 4), suite, {}, {}}, {}, true);
        } else if (geste.startsWith(u"M:")) {
            s.rechercherMasque(1, 1);
            s.placerMot(suite);
        } else if (geste.startsWith(u"S:")) {
            s.selectionner(suite.section(u'-', 0, 0).toInt(), suite.section(u'-', 1, 1).toInt());
            s.effacerSelection();
        } else if (geste == u"sym") {
            s.grille().choisirSymetrie(Symetrie::Centrale);
        } else if (geste.startsWith(u'c')) {
            s.grille().choisirCase(geste.mid(1).toInt());
        } else if (geste.startsWith(u't')) {
            const QChar t = geste.at(1);
            s.toucher(touches.value(t, t.unicode()));
        } else if (geste == u"Z") {
            s.annuler();
        } else if (geste == u"Y") {
            s.retablir();
        } else if (geste == u"E") {
            const bool aEffacer = s.grille().aDuRemplissage();
            const QString avant = Cases(s);
            const int pas = s.historique().nombre();
            const Modification m = s.effacerRemplissage();
            QCOMPARE(m.vide(), !aEffacer);
            // D'un seul pas, qu'Annuler défait et que Rétablir refait ; aucun quand il n'y a rien à effacer.
            if (aEffacer) {
                const QString apres = Cases(s);
                s.annuler();
                QCOMPARE(Cases(s), avant);
                QVERIFY(s.grille().aDuRemplissage());
                s.retablir();
                QCOMPARE(Cases(s), apres);
            } else {
                QCOMPARE(s.historique().nombre(), pas);
            }
        }
    }
    QCOMPARE(Cases(s), cases);
    QCOMPARE(s.grille().aDuRemplissage(), resteDuRemplissage);
}

QTEST_MAIN(TestSessionEdition)
#include "test_sessionedition.moc"
