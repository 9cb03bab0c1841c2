// La grille de secours : gardée pendant qu'on travaille, ôtée quand elle n'a plus lieu d'être, proposée au
// lancement qui suit un arrêt brutal.
#include "disqueplein.h"
#include "fichiersessai.h"
#include "grilleessai.h"
#include "noyau/secours.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {
QStringList FichiersDeSecours()
{
    return QDir(DossierDeSecours()).entryList({QStringLiteral("secours-*.qdo")}, QDir::Files);
}

QByteArray SeulSecours()
{
    const QStringList fichiers = FichiersDeSecours();
    return fichiers.size() == 1 ? Lire(DossierDeSecours() + QLatin1Char('/') + fichiers.first())
                                : QByteArray();
}

// Ce qu'un quadri tué laisse : une grille de secours sans personne pour tenir son verrou.
void LaisserUneGrille(const DocumentGrille &document, const QString &nomDocument = {})
{
    QString raison;
    Secours vivant;
    QVERIFY2(vivant.ecrire(document, nomDocument, QDateTime(QDate(2026, 12, 21), QTime(7, 30, 5)), raison),
             qPrintable(raison));
    QVERIFY(QFile::copy(vivant.chemin(), DossierDeSecours() + QStringLiteral("/secours-laissee.qdo")));
}

DocumentGrille DeuxSurDeux(const QString &cases)
{
    DocumentGrille d{ReglagesDUneGrilleNouvelle(2, 2), cases, {QStringLiteral("Une définition"), {}}, {}};
    return d;
}

// Un document qui s'écrit en « taille » octets tout juste, son titre allongé ; la première ligne n'a pas de
// définition (une lettre posée n'y ajoute pas de définition à revoir).
DocumentGrille DocumentDeTaille(qint64 taille)
{
    DocumentGrille d = DeuxSurDeux(QStringLiteral("QU.I"));
    d.definitionsH = {{}, QStringLiteral("Fin")};
    d.titre = QStringLiteral("m");
    const qint64 court = EcrireDocument(d, QLocale::c()).size();
    d.titre = QString(taille - court + 1, QLatin1Char('m'));
    return d;
}

QString Laissee()
{
    return DossierDeSecours() + QStringLiteral("/secours-laissee.qdo");
}

// Le verrou qu'un quadri tué laisse à côté de sa grille : le numéro d'un programme qui n'est plus.
void LaisserUnVerrouMort(const QString &grille)
{
    const QString chemin = grille.chopped(4) + QStringLiteral(".verrou");
    QByteArray contenu;
    {
        QLockFile vivant(chemin);
        QVERIFY(vivant.tryLock(0));
        contenu = Lire(chemin);
    }
    QProcess mort;
    mort.start(QStringLiteral("true"), QStringList());
    QVERIFY(mort.waitForStarted());
    const qint64 pid = mort.processId();
    QVERIFY(mort.waitForFinished());
    Ecrire(chemin, QByteArray::number(pid) + contenu.mid(contenu.indexOf('\n')));
}
} // namespace

class TestSecours : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { qputenv("QUADRI_INTERVALLE_SECOURS_MS", "40"); }
    void init() { QDir(DossierDeSecours()).removeRecursively(); }
    void gardeeTantQueNonEnregistree();
    void sensSeulsRienAGarder_data();
    void sensSeulsRienAGarder();
    void proposeeAuLancement_data();
    void proposeeAuLancement();
    void illisibleGardeeAPart();
    void laisseeQuiNEstPasALUtilisateur_data();
    void laisseeQuiNEstPasALUtilisateur();
    void relueQuelleQueSoitSaTaille_data();
    void relueQuelleQueSoitSaTaille();
    void documentTropGrandNeRemplacePas();
    void documentDUnMegaoctetRenduEntier();
    void laPrecedenteResteTantQueLaNouvelleNEstPasEcrite_data();
    void laPrecedenteResteTantQueLaNouvelleNEstPasEcrite();
    void dossierFermeNommeAuLancement_data();
    void dossierFermeNommeAuLancement();
};

void TestSecours::gardeeTantQueNonEnregistree()
{
    QTemporaryDir dossier;
    GrilleEssai g(2, 3);
    QTest::qWait(150);
    QVERIFY(FichiersDeSecours().isEmpty()); // une grille neuve n'a rien à garder
    g.taper("AB");
    QTRY_VERIFY(SeulSecours().contains("\r\nA,B, , , , \r\n"));
    QVERIFY(SeulSecours().contains("\r\nSecoursDocument=\r\nSecoursHeure=20"));
    // Son quadri tourne : personne d'autre ne la propose.
    QVERIFY(GrillesLaissees().empty());
    // La définition en train de s'écrire y est, sans sortir de l'écriture.
    g.f->Menus().MenuDefinitionLigne->trigger();
    QTest::keyClicks(g.f->Panneau()->editeur(), "en cours");
    QTRY_VERIFY(SeulSecours().contains("\r\nDefH1=en cours\r\n"));
    QVERIFY(g.f->Panneau()->enEdition());
    QTest::keyClick(g.f->Panneau()->editeur(), Qt::Key_Return);
    // Enregistrée, la grille n'a plus de secours ; modifiée de nouveau, si, avec son document.
    g.dialogues.nomsDeFichiers.enqueue(dossier.filePath("g.qdo"));
    g.touche(Qt::Key_S, Qt::ControlModifier);
    QVERIFY(FichiersDeSecours().isEmpty());
    g.taper("C");
    QTRY_VERIFY(SeulSecours().contains(("SecoursDocument=" + dossier.filePath("g.qdo")).toUtf8()));
    // Revenue par Annuler à l'état enregistré : plus rien à garder.
    g.touche(Qt::Key_Z, Qt::ControlModifier);
    QTRY_VERIFY(FichiersDeSecours().isEmpty());
    // Une fermeture normale l'ôte aussi, même quand on renonce à enregistrer.
    g.taper("D");
    QTRY_COMPARE(FichiersDeSecours().size(), 1);
    g.dialogues.reponses.enqueue(Dialogues::Reponse::Non);
    QVERIFY(g.f->close());
    QVERIFY(FichiersDeSecours().isEmpty());
}

void TestSecours::sensSeulsRienAGarder_data()
{
    QTest::addColumn<bool>("enregistree"); // « AB » tapé et enregistré d'abord
    QTest::addColumn<QList<int>>("touches");
    QTest::addColumn<bool>("aGarder");
    QTest::newRow("flèches sur une case vide") << false << QList<int>{Qt::Key_Down, Qt::Key_Left} << false;
    QTest::newRow("flèche sur les lettres d'un document, puis Tab")
        << true << QList<int>{Qt::Key_Down, Qt::Key_Up, Qt::Key_Tab} << false;
    QTest::newRow("une lettre, elle, est à garder") << false << QList<int>{Qt::Key_Down, Qt::Key_X} << true;
}

// Aucun document ne garde les sens d'écriture : les tourner n'écrit pas de grille de secours et ne fait pas
// poser la question des modifications à la fermeture.
void TestSecours::sensSeulsRienAGarder()
{
    QFETCH(bool, enregistree);
    QFETCH(QList<int>, touches);
    QFETCH(bool, aGarder);
    QTemporaryDir dossier;
    GrilleEssai g(3, 3);
    if (enregistree) {
        g.taper("AB");
        g.dialogues.nomsDeFichiers.enqueue(dossier.filePath("g.qdo"));
        g.f->Menus().MenuEnregistrer->trigger();
        QVERIFY(!g.f->Session().grille().modifiee());
        g.cliquer(0);
    }
    for (const int touche : touches)
        g.touche(Qt::Key(touche));
    QVERIFY(g.f->Session().grille().sensActif() != flDroite); // le sens a bien tourné
    QCOMPARE(g.f->Session().grille().modifiee(), aGarder);
    if (aGarder)
        QTRY_COMPARE(FichiersDeSecours().size(), 1);
    QTest::qWait(200); // cinq intervalles de la grille de secours
    QCOMPARE(FichiersDeSecours().size(), aGarder ? 1 : 0);
    g.dialogues.reponses.enqueue(Dialogues::Reponse::Annuler);
    QCOMPARE(g.f->close(), !aGarder);
    QCOMPARE(g.dialogues.questions.size(), aGarder ? 1 : 0);
}

void TestSecours::proposeeAuLancement_data()
{
    QTest::addColumn<bool>("recuperer");
    QTest::addColumn<QString>("nomDocument");
    QTest::newRow("récupérer une grille enregistrée") << true << "/un/dossier/cassetete.qdo";
    QTest::newRow("récupérer une grille jamais enregistrée") << true << "";
    QTest::newRow("abandonner") << false << "/un/dossier/cassetete.qdo";
}

void TestSecours::proposeeAuLancement()
{
    QFETCH(bool, recuperer);
    QFETCH(QString, nomDocument);
    LaisserUneGrille(DeuxSurDeux(QStringLiteral("QU.I")), nomDocument);
    QCOMPARE(FichiersDeSecours(), QStringList{QStringLiteral("secours-laissee.qdo")});

    DialoguesScriptes dialogues;
    dialogues.reponses.enqueue(recuperer ? Dialogues::Reponse::Oui : Dialogues::Reponse::Non);
    TForm1 f(dialogues, {});
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QTRY_COMPARE(dialogues.questions.size(), 1);
    const QString question = dialogues.questions.first();
    QVERIFY2(question.startsWith(QStringLiteral("Récupération|Quadri s'est arrêté sans avoir été fermé. ")),
             qPrintable(question));
    QVERIFY(question.contains(nomDocument.isEmpty() ? QStringLiteral("Une grille jamais enregistrée")
                                                    : QStringLiteral("La grille « cassetete.qdo »")));
    QVERIFY(question.contains(QStringLiteral("le 21 décembre 2026 à 07:30:05")));
    QVERIFY(question.endsWith(QStringLiteral("|Récupérer/Abandonner")));
    QVERIFY(!FichiersDeSecours().contains(QStringLiteral("secours-laissee.qdo")));
    if (!recuperer) {
        QVERIFY(!f.Session().grille().existe());
        QVERIFY(FichiersDeSecours().isEmpty());
        return;
    }
    QVERIFY(f.Session().grille().existe());
    QCOMPARE(f.Session().grille().document().cases, QStringLiteral("QU.I"));
    QCOMPARE(f.Session().grille().definitionsH().first(), QStringLiteral("Une définition"));
    QCOMPARE(f.Session().grille().nomDocument(), nomDocument);
    QCOMPARE(f.windowTitle(),
             nomDocument.isEmpty() ? QStringLiteral("Grille") : QStringLiteral("Grille cassetete"));
    // Récupérée, elle n'est enregistrée nulle part tant qu'on ne l'enregistre pas, même après Annuler.
    QVERIFY(f.Session().grille().modifiee());
    QVERIFY(!EcrireDocument(f.Session().grille().document()).contains("Secours"));
    // Ce quadri-ci la garde désormais, sous son propre nom.
    QCOMPARE(FichiersDeSecours().size(), 1);
    QVERIFY(SeulSecours().contains("\r\nQ,U,.,I\r\n"));
    dialogues.reponses.enqueue(Dialogues::Reponse::Non);
    QVERIFY(f.close());
}

void TestSecours::illisibleGardeeAPart()
{
    QVERIFY(QDir().mkpath(DossierDeSecours()));
    Ecrire(DossierDeSecours() + QStringLiteral("/secours-abimee.qdo"), "pas une grille\r\n");
    DialoguesScriptes dialogues;
    TForm1 f(dialogues, {});
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QTRY_COMPARE(dialogues.erreurs.size(), 1);
    QVERIFY2(dialogues.erreurs.first().contains(QStringLiteral("Une grille de secours ne se relit pas")),
             qPrintable(dialogues.erreurs.first()));
    QVERIFY(dialogues.questions.isEmpty());
    QVERIFY(QFile::exists(DossierDeSecours() + QStringLiteral("/secours-abimee.qdo.illisible")));
    QVERIFY(FichiersDeSecours().isEmpty());
}

void TestSecours::laisseeQuiNEstPasALUtilisateur_data()
{
    QTest::addColumn<QString>("sorte");
    QTest::addColumn<QString>("raison");
    QTest::newRow("à un autre uid") << "autre"
                                    << "appartient à 64111, pas à vous";
    QTest::newRow("lien vers une grille") << "lien"
                                          << "n'est pas un fichier ordinaire mais un lien symbolique";
    QTest::newRow("tube nommé : ni attendu ni lu") << "tube"
                                                   << "n'est pas un fichier ordinaire mais un tube nommé";
}

// Une grille laissée qu'un autre a pu poser ou changer n'est pas reprise : elle est dite illisible, avec la
// raison, et aucune lecture n'attend.
void TestSecours::laisseeQuiNEstPasALUtilisateur()
{
    QFETCH(QString, sorte);
    QFETCH(QString, raison);
    if (sorte == "autre" && ::geteuid() != 0)
        QSKIP("il faut être root pour donner la grille à un autre uid");
    LaisserUneGrille(DeuxSurDeux(QStringLiteral("AB.C")));
    LaisserUnVerrouMort(Laissee());
    QTemporaryDir ailleurs;
    if (sorte == "autre") {
        QVERIFY(::chown(QFile::encodeName(Laissee()).constData(), 64111, 64111) == 0);
    } else {
        const QString grille = ailleurs.filePath(QStringLiteral("grille.qdo"));
        QVERIFY(QFile::rename(Laissee(), grille));
        Planter(Laissee(), sorte, grille);
    }
    // Un lien ou un tube n'est pas même proposé ; une grille d'un autre l'est comme illisible.
    const std::vector<GrilleDeSecours> laissees = GrillesLaissees();
    QCOMPARE(laissees.size(), std::size_t(sorte == "autre" ? 1 : 0));
    for (const GrilleDeSecours &g : laissees) {
        QVERIFY2(g.illisible.contains(raison), qPrintable(g.illisible));
        QVERIFY(g.document.cases.isEmpty());
    }
}

void TestSecours::relueQuelleQueSoitSaTaille_data()
{
    QTest::addColumn<qint64>("taille");
    QTest::addColumn<QString>("nomDocument");
    QTest::newRow("petit document") << qint64(400) << "/un/dossier/cassetete.qdo";
    QTest::newRow("un mégaoctet moins un octet") << TailleMaxDocument - 1 << "/un/dossier/cassetete.qdo";
    QTest::newRow("taille permise, jamais enregistré") << TailleMaxDocument << "";
    // Le plus long chemin de Linux, fait de ce que l'écriture double.
    QTest::newRow("taille permise, chemin le plus long")
        << TailleMaxDocument << QLatin1Char('/') + QString(4094, QLatin1Char('\\'));
}

void TestSecours::relueQuelleQueSoitSaTaille()
{
    QFETCH(qint64, taille);
    QFETCH(QString, nomDocument);
    const DocumentGrille document = DocumentDeTaille(taille);
    QCOMPARE(EcrireDocument(document, QLocale::c()).size(), taille);
    QVERIFY(RefusDeLaTaille(taille).isEmpty()); // ce document s'ouvre et s'enregistre
    LaisserUneGrille(document, nomDocument);
    std::vector<GrilleDeSecours> laissees = GrillesLaissees();
    QCOMPARE(laissees.size(), std::size_t(1));
    const GrilleDeSecours &g = laissees.front();
    QVERIFY2(g.illisible.isEmpty(), qPrintable(g.illisible));
    QVERIFY(g.dossierFerme.isEmpty());
    QCOMPARE(g.nomDocument, nomDocument);
    QCOMPARE(g.heure, QDateTime(QDate(2026, 12, 21), QTime(7, 30, 5)));
    QVERIFY(EcrireDocument(g.document, QLocale::c()) == EcrireDocument(document, QLocale::c()));
}

void TestSecours::documentTropGrandNeRemplacePas()
{
    // Une grille de secours que le lecteur refuserait ne prend pas la place de la bonne.
    Secours secours;
    QString raison;
    QVERIFY2(secours.ecrire(DeuxSurDeux(QStringLiteral("QU.I")), {}, QDateTime::currentDateTime(), raison),
             qPrintable(raison));
    const QByteArray bonne = Lire(secours.chemin());
    QVERIFY(
        !secours.ecrire(DocumentDeTaille(TailleMaxDocument + 1), {}, QDateTime::currentDateTime(), raison));
    QVERIFY2(raison.contains(QStringLiteral("octets")), qPrintable(raison));
    QVERIFY(Lire(secours.chemin()) == bonne);
    QVERIFY(secours.existe());
}

void TestSecours::documentDUnMegaoctetRenduEntier()
{
    // Un document d'un mégaoctet moins un octet, ouvert, modifié : sa grille de secours le rend entier.
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("gros.qdo"));
    Ecrire(chemin, EcrireDocument(DocumentDeTaille(TailleMaxDocument - 1)));
    QCOMPARE(Lire(chemin).size(), TailleMaxDocument - 1);
    DialoguesScriptes dialogues;
    TForm1 f(dialogues, {chemin});
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QTRY_VERIFY(f.Session().grille().existe());
    QTest::keyClick(&f, Qt::Key_X);
    QTRY_VERIFY(SeulSecours().contains("\r\nX,U,.,I\r\n"));
    QVERIFY(SeulSecours().size() > TailleMaxDocument);
    // Ce qu'un quadri tué aurait laissé.
    QVERIFY(QFile::copy(DossierDeSecours() + QLatin1Char('/') + FichiersDeSecours().first(), Laissee()));
    std::vector<GrilleDeSecours> laissees = GrillesLaissees();
    QCOMPARE(laissees.size(), std::size_t(1));
    QVERIFY2(laissees.front().illisible.isEmpty(), qPrintable(laissees.front().illisible));
    QCOMPARE(laissees.front().nomDocument, chemin);
    QVERIFY(EcrireDocument(laissees.front().document) == EcrireDocument(f.Session().grille().document()));
    QVERIFY(dialogues.erreurs.isEmpty());
    QVERIFY(
        RefusDeLaTaille(EcrireDocument(f.Session().grille().document()).size()).isEmpty()); // il s'enregistre
    dialogues.reponses.enqueue(Dialogues::Reponse::Non);
    QVERIFY(f.close());
}

void TestSecours::laPrecedenteResteTantQueLaNouvelleNEstPasEcrite_data()
{
    QTest::addColumn<bool>("petitDisque");
    QTest::addColumn<QString>("avis");
    QTest::newRow("disque en mémoire plein")
        << true << "Le dossier des grilles de secours n'accepte pas d'écriture : le disque est plein.";
    QTest::newRow("écriture coupée en chemin")
        << false << "La grille de secours n'a pas pu être écrite : le fichier dépasse la taille permise.";
}

void TestSecours::laPrecedenteResteTantQueLaNouvelleNEstPasEcrite()
{
#ifdef Q_OS_UNIX
    QFETCH(bool, petitDisque);
    QFETCH(QString, avis);
    PetitDisque disque(DossierDeSecours(), 256 * 1024);
    if (petitDisque && !disque.monte)
        QSKIP("monter un disque en mémoire demande d'être root");
    DocumentGrille document{ReglagesDUneGrilleNouvelle(30, 30), QString(900, QLatin1Char(' ')), {}, {}};
    document.cases.replace(0, 6, QStringLiteral("QUADRI"));
    LaisserUneGrille(document);
    const QByteArray laissee = Lire(Laissee());
    QVERIFY(laissee.size() > 1000);

    DialoguesScriptes dialogues;
    dialogues.reponses.enqueue(Dialogues::Reponse::Oui); // « Récupérer »
    auto f = std::make_unique<TForm1>(dialogues, QStringList());
    {
        std::unique_ptr<DisqueLimite> limite;
        if (petitDisque)
            disque.remplir();
        else
            limite = std::make_unique<DisqueLimite>(1000); // le verrou tient, la grille de secours non
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.get()));
        QTRY_COMPARE(dialogues.questions.size(), 1);
        QVERIFY(f->Session().grille().existe());
        QCOMPARE(f->Session().grille().document().cases.left(6), QStringLiteral("QUADRI"));
        QTest::qWait(300); // plusieurs essais d'écriture
        QTest::keyClick(f.get(), Qt::Key_X);
        QTest::qWait(300);
        // La grille laissée est toujours là, entière : une seconde panne ne la perd pas.
        QCOMPARE(FichiersDeSecours(), QStringList{QStringLiteral("secours-laissee.qdo")});
        QVERIFY(Lire(Laissee()) == laissee);
        // Dit une fois, avec la raison du système.
        QCOMPARE(dialogues.erreurs.size(), 1);
        QVERIFY2(dialogues.erreurs.first().contains(avis), qPrintable(dialogues.erreurs.first()));
        if (petitDisque) {
            // Sans verrou possible, un autre quadri lancé maintenant la propose.
            QVERIFY2(dialogues.erreurs.first().contains(QStringLiteral("« secours-laissee.qdo »")),
                     qPrintable(dialogues.erreurs.first()));
            const std::vector<GrilleDeSecours> autre = GrillesLaissees();
            QCOMPARE(autre.size(), std::size_t(1));
            QVERIFY(autre.front().illisible.isEmpty());
            QCOMPARE(autre.front().document.cases.left(6), QStringLiteral("QUADRI"));
            QVERIFY(QFile::remove(disque.dossier + QStringLiteral("/plein")));
        }
    }
    // La place revenue, la nouvelle s'écrit, et alors seulement l'ancienne part.
    QTRY_COMPARE(FichiersDeSecours().size(), 1);
    QTRY_VERIFY(!FichiersDeSecours().contains(QStringLiteral("secours-laissee.qdo")));
    QVERIFY(SeulSecours().contains("\r\nX,U,A,D,R,I, "));
    QCOMPARE(dialogues.erreurs.size(), 1);
    dialogues.reponses.enqueue(Dialogues::Reponse::Non);
    QVERIFY(f->close());
    QVERIFY(FichiersDeSecours().isEmpty());
#else
    QSKIP("disques et limites POSIX");
#endif
}

void TestSecours::dossierFermeNommeAuLancement_data()
{
    QTest::addColumn<bool>("lectureSeule");
    QTest::addColumn<QString>("raison");
    QTest::newRow("disque plein") << false << "le disque est plein";
    QTest::newRow("disque en lecture seule") << true << "le disque est en lecture seule";
}

void TestSecours::dossierFermeNommeAuLancement()
{
#ifdef Q_OS_UNIX
    QFETCH(bool, lectureSeule);
    QFETCH(QString, raison);
    PetitDisque disque(DossierDeSecours(), 256 * 1024);
    if (!disque.monte)
        QSKIP("monter un disque en mémoire demande d'être root");
    LaisserUneGrille(DeuxSurDeux(QStringLiteral("QU.I")));
    LaisserUnVerrouMort(Laissee());
    Ecrire(DossierDeSecours() + QStringLiteral("/secours-abimee.qdo"), "pas une grille\r\n");
    if (lectureSeule)
        QVERIFY(disque.lectureSeule());
    else
        disque.remplir();

    DialoguesScriptes dialogues;
    dialogues.reponses.enqueue(Dialogues::Reponse::Non); // « Abandonner »
    TForm1 f(dialogues, {});
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    // La lisible est proposée ; les deux sont nommées, avec la raison.
    QTRY_COMPARE(dialogues.questions.size(), 1);
    QVERIFY(dialogues.questions.first().contains(QStringLiteral("Une grille jamais enregistrée")));
    QCOMPARE(dialogues.erreurs.size(), 2);
    const QString avis = dialogues.erreurs.first();
    QVERIFY2(avis.contains(QStringLiteral("n'accepte pas d'écriture : ") + raison), qPrintable(avis));
    QVERIFY(avis.contains(DossierDeSecours()));
    QVERIFY(avis.contains(QStringLiteral("« secours-laissee.qdo »")));
    QVERIFY(avis.contains(QStringLiteral("« secours-abimee.qdo »")));
    const QString illisible = dialogues.erreurs.at(1);
    QVERIFY2(illisible.contains(QStringLiteral("Une grille de secours ne se relit pas")),
             qPrintable(illisible));
    QVERIFY(illisible.contains(DossierDeSecours() + QStringLiteral("/secours-abimee.qdo")));
    // Ce que le dossier a permis : sur un disque plein, ôter et renommer ; en lecture seule, rien.
    QStringList restees = QDir(DossierDeSecours()).entryList({QStringLiteral("secours-*")}, QDir::Files);
    if (lectureSeule) {
        QVERIFY2(illisible.contains(QStringLiteral("Elle reste où elle est")), qPrintable(illisible));
        QCOMPARE(restees,
                 (QStringList{"secours-abimee.qdo", "secours-laissee.qdo", "secours-laissee.verrou"}));
    } else {
        QVERIFY2(illisible.contains(QStringLiteral("secours-abimee.qdo.illisible")), qPrintable(illisible));
        QCOMPARE(restees, QStringList{"secours-abimee.qdo.illisible"});
    }
    QVERIFY(!f.Session().grille().existe());
#else
    QSKIP("disques POSIX");
#endif
}

QTEST_MAIN(TestSecours)
#include "test_secours.moc"
