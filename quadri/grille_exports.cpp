// La fenêtre de la grille : les exports d'une grille à publier, l'import d'une grille d'un autre programme.
#include "grille.h"

#include "boiteexportpdf.h"
#include "dialogues.h"
#include "ecriturefichier.h"
#include "erreurs.h"
#include "exportpdf.h"
#include "fichierordinaire.h"
#include "noyau/formatipuz.h"
#include "noyau/pageweb.h"
#include "noyau/partiesdefinition.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTimer>
#include <algorithm>
#include <cerrno>

namespace {
// Turns the displayed grid into a file for other programs (PDF, ipuz or web page) and builds a new
// grid from an ipuz file. Each export stops without a grid, takes in the definition being typed,
// asks for a path, produces the bytes in memory and hands them to EcrireExport, which writes them
// and reports the outcome. Import runs the other way: the file is read and checked in full, and
// only then does the new grid replace the displayed one through AbandonnerGrille and
// ConstruireDocument.
const QString ExtensionIpuz = QStringLiteral(".ipuz");
const QString FiltreIpuz = QStringLiteral("Fichiers ipuz|*.ipuz");
} // namespace

// Écrit un export d'un seul coup ; l'échec se dit, le fichier d'avant reste entier.
bool TForm1::EcrireExport(const QString &nom, const QByteArray &contenu, const QString &quoi, bool feminin)
{
    const QString ecrit = feminin ? QStringLiteral("écrite") : QStringLiteral("écrit");
    const BilanEcriture bilan = EcrireDUnCoup(nom, contenu);
    if (!bilan.faite) {
        dialogues_.rapporterErreur(
            nom, QStringLiteral("%1 n'a pas pu être %2 : %3.").arg(quoi, ecrit, bilan.raison()));
        return false;
    }
    AnnoncerEcrit(QStringLiteral("%1 est %2 : %3").arg(quoi, ecrit, QDir::toNativeSeparators(nom)));
    return true;
}

void TForm1::DireLesDesaccords(const QString &ecrit)
{
    const QStringList desaccords = DesaccordsDesDefinitions(grille_.document());
    if (desaccords.isEmpty())
        return;
    dialogues_.message(QStringLiteral("%1, mais les parties de ces définitions ne s'accordent pas "
                                      "aux mots de leur ligne ou colonne ; chaque mot y reçoit la définition "
                                      "entière :\n\n%2")
                           .arg(ecrit, desaccords.join(QLatin1Char('\n'))));
}

// Au pied de la grille, sans rien changer à la taille de la fenêtre ; l'annonce s'efface d'elle-même.
void TForm1::AnnoncerEcrit(const QString &texte)
{
    // The label and its timer are created at the first announcement and reused afterwards. The
    // window is their parent, so Qt destroys them with it.
    if (!lbEcrit_) {
        lbEcrit_ = new QLabel(this);
        lbEcrit_->setObjectName(QStringLiteral("lbEcrit"));
        lbEcrit_->setAutoFillBackground(true);
        lbEcrit_->setMargin(3);
        lbEcrit_->setFrameShape(QFrame::StyledPanel);
        finDeLAnnonce_ = new QTimer(this);
        finDeLAnnonce_->setSingleShot(true);
        connect(finDeLAnnonce_, &QTimer::timeout, lbEcrit_, &QLabel::hide);
    }
    lbEcrit_->setText(texte);
    lbEcrit_->setAccessibleName(texte);
    lbEcrit_->setToolTip(texte);
    AjusterAnnonce(lbEcrit_);
    lbEcrit_->show();
    PlacerLesAnnonces();
    // Starting a timer that is already running restarts it: a second announcement 5 s after the
    // first stays its full 8 s, so the label hides 13 s after the first one.
    finDeLAnnonce_->start(8000);
}

void TForm1::ExporterEnPdf()
{
    if (!grille_.existe())
        return;
    PrendreDefinitionEnCours();
    const DefinitionsAImprimer definitions{grille_.definitionsH(), grille_.definitionsV()};
    // Une seule boîte, ouverte sur le choix de la fois d'avant, qui le garde pour la suivante.
    BoiteExportPdf boite(this, poste_.exportPdf(), CaseMaxDuPdf(GrilleImprimee(), definitions));
    if (dialogues_.executer(boite) != ResultatOk)
        return;
    const ChoixExportPdf choix = boite.choix();
    QString erreurReglage;
    if (!poste_.garderExportPdf(choix, erreurReglage))
        SignalerStockage(erreurReglage);
    const QString nom = dialogues_.nomPourExporter(QStringLiteral("Exporter en PDF"), QStringLiteral(".pdf"),
                                                   QStringLiteral("Documents PDF|*.pdf"),
                                                   CheminAExporter(QStringLiteral(".pdf")));
    if (nom.isEmpty())
        return;
    QString raison, avertissement;
    const QByteArray pdf = PdfDeLaGrille(GrilleImprimee(), definitions, PlaceSolution(choix.solution),
                                         TitreAExporter(), raison, choix.caseMm, &avertissement);
    if (pdf.isEmpty()) {
        dialogues_.rapporterErreur(nom, QStringLiteral("Le PDF n'a pas pu être fait : %1").arg(raison));
        return;
    }
    // Une taille de case que la page ne reçoit pas se dit au pied de la fenêtre, avec ce qui est écrit.
    if (EcrireExport(nom, pdf, QStringLiteral("Le PDF")) && !avertissement.isEmpty())
        AnnoncerEcrit(lbEcrit_->text() + QStringLiteral(" ; ") + avertissement);
}

void TForm1::ExporterEnIpuz()
{
    if (!grille_.existe())
        return;
    PrendreDefinitionEnCours();
    const QString nom = dialogues_.nomPourExporter(QStringLiteral("Exporter au format ipuz"), ExtensionIpuz,
                                                   FiltreIpuz, CheminAExporter(ExtensionIpuz));
    if (!nom.isEmpty() && EcrireExport(nom, EcrireIpuz(grille_.document(), TitreAExporter()),
                                       QStringLiteral("Le fichier ipuz")))
        DireLesDesaccords(QStringLiteral("Le fichier ipuz est écrit"));
}

void TForm1::ExporterEnPageWeb()
{
    if (!grille_.existe())
        return;
    PrendreDefinitionEnCours();
    const Dialogues::Reponse solution = dialogues_.question(
        QStringLiteral("Exporter en page web"),
        QStringLiteral("Ajouter la solution (le lecteur pourra vérifier ses lettres et les révéler) ?"));
    if (solution == Dialogues::Reponse::Annuler)
        return;
    const QString nom = dialogues_.nomPourExporter(
        QStringLiteral("Exporter en page web"), QStringLiteral(".html"), QStringLiteral("Pages web|*.html"),
        CheminAExporter(QStringLiteral(".html")));
    if (!nom.isEmpty() &&
        EcrireExport(nom, PageWeb(grille_.document(), TitreAExporter(), solution == Dialogues::Reponse::Oui),
                     QStringLiteral("La page web"), true))
        DireLesDesaccords(QStringLiteral("La page web est écrite"));
}

// La grille importée devient une grille nouvelle, sans document : la fermer demande où l'enregistrer. Un
// fichier refusé laisse la grille affichée telle quelle.
void TForm1::ImporterIpuz()
{
    if (grille_.existe() && !DemanderSauvegardeSiModifiee())
        return;
    const QString nom =
        dialogues_.nomPourOuvrir(QStringLiteral("Importer un fichier ipuz"), ExtensionIpuz, FiltreIpuz);
    if (nom.isEmpty())
        return;
    // Un tube nommé ou un appareil n'est pas attendu : refusé sans bloquer la fenêtre.
    QFile fichier(nom);
    QString raison;
    QByteArray contenu;
    if (OuvrirFichierOrdinaire(fichier, raison)) {
        errno = 0;
        contenu = fichier.read(TailleMaxIpuz + 1);
        if (fichier.error() != QFileDevice::NoError)
            raison = RaisonFichier(fichier, errno);
    }
    if (!raison.isEmpty()) {
        dialogues_.rapporterErreur(nom, QStringLiteral("Le fichier n'a pas pu être lu : %1").arg(raison));
        return;
    }
    DocumentGrille document;
    QString refus = LireIpuz(contenu, document);
    if (refus.isEmpty()) {
        // Ce que quadri ne pourrait pas relire une fois enregistré n'entre pas.
        refus = RefusDeLaTaille(EcrireDocument(document).size());
        if (!refus.isEmpty())
            refus = QStringLiteral("Ses définitions sont trop longues : %1.").arg(refus);
    }
    if (!refus.isEmpty()) {
        dialogues_.rapporterErreur(
            nom, QStringLiteral("Ce fichier ne peut pas devenir une grille.\n%1").arg(refus));
        return;
    }
    if (grille_.existe()) {
        MyColor_ = palette().color(QPalette::Window);
        AbandonnerGrille();
    }
    // Elle n'est dans aucun document : aucune annulation ne la fait passer pour enregistrée, et la légende
    // ne nomme de document qu'une fois qu'elle en sera un.
    ConstruireDocument(document, {}, false);
    setWindowTitle(QStringLiteral("Grille"));
    EcrireSecours();
}
