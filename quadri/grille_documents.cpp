// La fenêtre de la grille : les documents « .qdo », la question des modifications et la fermeture.
#include "grille.h"

#include "dialogues.h"
#include "dossierpartage.h"
#include "ecriturefichier.h"
#include "erreurs.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QUndoStack>
#include <cerrno>

namespace {
const QString FiltreQuadrillo = QStringLiteral("Fichiers Quadrillo|*.qdo");
const QString ExtensionQuadrillo = QStringLiteral(".qdo");
constexpr int TailleLibre = QWIDGETSIZE_MAX;
} // namespace

// Un nom déjà pris est celui d'un autre document, ou d'une version qu'on veut garder : remplacer se demande,
// « Non » rouvre la boîte pour un autre nom.
void TForm1::NommerFichier()
{
    NomOk_ = false;
    for (;;) {
        const QString nom = dialogues_.nomPourEnregistrer(QStringLiteral("Enregistrer sous"),
                                                          ExtensionQuadrillo, FiltreQuadrillo);
        if (nom.isEmpty())
            return;
        if (QFileInfo::exists(nom) &&
            !dialogues_.confirmer(QStringLiteral("Enregistrer sous"),
                                  QStringLiteral("Le document « %1 » existe déjà.\nLe remplacer ? Ce qu'il "
                                                 "contient serait perdu.")
                                      .arg(QFileInfo(nom).fileName())))
            continue;
        grille_.nommer(nom);
        NomOk_ = true;
        return;
    }
}

bool TForm1::NommerFichierOuvrir()
{
    const QString nom =
        dialogues_.nomPourOuvrir(QStringLiteral("Ouvrir Mot croisé"), ExtensionQuadrillo, FiltreQuadrillo);
    if (nom.isEmpty())
        return false;
    grille_.nommer(nom);
    NomOk_ = true;
    return true;
}

void TForm1::NommerLaFenetre()
{
    setWindowTitle(QStringLiteral("Grille ") + QFileInfo(NomFichier()).completeBaseName());
}

// Jette la grille affichée : ses cases disparaissent, ses numéros s'effacent, la fenêtre redevient libre.
void TForm1::AbandonnerGrille()
{
    panneau_->vider();
    EffacerSecours();
    tabCase_.clear();
    Panel1_->vider();
    grille_.abandonner();
    // Sans grille, la fenêtre redevient celle du lancement : la place de l'ancienne grille prend la couleur
    // de la fenêtre, pas celle du cadre.
    Panel1_->setGeometry(PlaceDuCadreSansGrille);
    MontrerCaseActive();
    ActualiserCommandes();
    ActualiserComptes();
    setMinimumSize(0, 0);
    setMaximumSize(TailleLibre, TailleLibre);
    Defiler(false);
    zone_->update();
}

// Vrai quand la commande peut continuer. Qui répond « Oui » veut garder sa grille : si elle n'a pas pu
// être enregistrée (nom refusé ou écriture impossible), la commande s'arrête comme sur « Annuler ».
bool TForm1::DemanderSauvegardeSiModifiee()
{
    PrendreDefinitionEnCours();
    if (!Modifications())
        return true;
    switch (dialogues_.question(QStringLiteral("Grille non sauvegardée"),
                                QStringLiteral("La grille a été modifiée. Voulez-vous la sauvegarder ?"))) {
    case Dialogues::Reponse::Oui: return Enregistrer() != Sauvegarde::Abandonnee;
    case Dialogues::Reponse::Non: return true;
    case Dialogues::Reponse::Annuler: break;
    }
    return false;
}

TForm1::Sauvegarde TForm1::Enregistrer()
{
    if (!TableauCree())
        return Sauvegarde::SansGrille;
    PrendreDefinitionEnCours();
    if (NomFichier().isEmpty()) {
        NommerFichier();
        if (!NomOk_)
            return Sauvegarde::Abandonnee;
        NommerLaFenetre();
    }
    // Le nouveau contenu est écrit à part puis mis en place d'un coup : l'ancien document reste entier
    // tant que le nouveau n'est pas complet. Chaque octet doit être écrit, vidé sur le disque et sans erreur
    // avant la mise en place : un disque plein ne remplace jamais le document par un fichier vide ou coupé.
    const QByteArray contenu = EcrireDocument(DocumentAffiche());
    // Un document que la lecture refuserait n'est pas écrit : rien ne se perd à la réouverture.
    const QString tropGrand = RefusDeLaTaille(contenu.size());
    if (!tropGrand.isEmpty()) {
        dialogues_.rapporterErreur(NomFichier(),
                                   QStringLiteral("La grille n'a pas pu être enregistrée : %1.\n"
                                                  "Raccourcissez la définition en cause ; la "
                                                  "grille affichée n'est pas perdue.")
                                       .arg(tropGrand));
        return Sauvegarde::Abandonnee;
    }
    BilanEcriture bilan = EcrireDUnCoup(NomFichier(), contenu);
    if (!bilan.ouvert && EcritureDirecteAcceptee())
        bilan.faite = EcrireEnPlace(contenu, bilan.numero);
    if (!bilan.faite) {
        dialogues_.rapporterErreur(NomFichier(),
                                   QStringLiteral("La grille n'a pas pu être enregistrée : %1.\nLe document "
                                                  "garde son contenu d'avant ; la grille affichée n'est pas "
                                                  "perdue.")
                                       .arg(bilan.raison()));
        return Sauvegarde::Abandonnee;
    }
    grille_.marquerEnregistree();
    EffacerSecours();
    NoterDocumentRecent(NomFichier());
    return Sauvegarde::Faite;
}

// Écrit le document à sa place même, sans fichier à part : tout, puis la fin coupée, puis sur le disque.
bool TForm1::EcrireEnPlace(const QByteArray &contenu, int &numero)
{
    QFile fichier(NomFichier());
    errno = 0;
    const bool ecrit = fichier.open(QIODevice::ReadWrite | QIODevice::Unbuffered) &&
                       fichier.write(contenu) == contenu.size() && fichier.resize(contenu.size()) &&
                       MettreSurLeDisque(fichier) && fichier.error() == QFileDevice::NoError;
    numero = errno;
    return ecrit;
}

// Le dossier refuse un fichier temporaire mais le document lui-même peut s'écrire : l'écrire en place, sans
// la sécurité d'un remplacement d'un seul coup, seulement si l'utilisateur le veut.
bool TForm1::EcritureDirecteAcceptee()
{
    const QFileInfo document(NomFichier());
    if (!document.exists() || !document.isWritable() || QFileInfo(document.absolutePath()).isWritable())
        return false;
    // Une panne pendant l'écriture abîmerait le document : « Non » par défaut.
    return dialogues_.confirmer(
        QStringLiteral("Enregistrement direct"),
        QStringLiteral("Le dossier « %1 » n'accepte pas de nouveau fichier : la grille ne "
                       "peut pas être écrite à part puis mise en place d'un coup. Le "
                       "document lui-même peut être modifié.\n\nL'écrire directement "
                       "dans le document ? Une panne pendant l'écriture le laisserait "
                       "incomplet.")
            .arg(QDir::toNativeSeparators(document.absolutePath())));
}

void TForm1::MenuEnregistrerClick()
{
    Enregistrer();
}

void TForm1::MenuEnregsitrerSousClick()
{
    if (!TableauCree())
        return;
    NommerFichier();
    if (!NomOk_)
        return;
    NommerLaFenetre();
    Enregistrer();
}

void TForm1::ConstruireDocument(const DocumentGrille &document, const QString &nomDocument, bool enregistree)
{
    grille_.commencer(document, nomDocument, enregistree);
    CreerGrille();
    OldNbLigs_ = NbLigs();
    OldNbCols_ = NbCols();
    // Un document qui a ses définitions les montre.
    if (ADesDefinitions(DefinitionsH(), DefinitionsV()))
        AfficherDefinitions(true);
    tabCase_[0]->Set_Cursor(TCase::TCursorOn);
}

void TForm1::MenuOuvrirClick()
{
    if (TableauCree()) {
        if (!DemanderSauvegardeSiModifiee())
            return;
        MyColor_ = palette().color(QPalette::Window);
        AbandonnerGrille();
    }
    if (!NomFichierTemporaire_.isEmpty()) {
        grille_.nommer(NomFichierTemporaire_);
        NomFichierTemporaire_.clear();
    } else if (!NommerFichierOuvrir()) {
        return;
    }
    NommerLaFenetre();

    // Un document refusé ne laisse ni son nom dans la légende, ni son nom pour le prochain enregistrement.
    const auto refuser = [this](const QString &raison) {
        dialogues_.rapporterErreur(NomFichier(), raison);
        grille_.nommer({});
        setWindowTitle(QStringLiteral("Grille"));
    };
    QFile fichier(NomFichier());
    errno = 0;
    if (QFileInfo(NomFichier()).isDir() || !fichier.open(QIODevice::ReadOnly)) {
        const QString raison = QFileInfo(NomFichier()).isDir() ? QStringLiteral("C'est un dossier.")
                                                               : RaisonFichier(fichier, errno);
        refuser(QStringLiteral("La grille n'a pas pu être ouverte : %1").arg(raison));
        return;
    }
    // Une clé absente garde la valeur de la grille d'avant.
    DocumentGrille document{grille_.reglages(), {}, {}, {}};
    errno = 0;
    const ErreurDocument erreur = LireDocument(fichier, document);
    if (fichier.error() != QFileDevice::NoError) {
        refuser(QStringLiteral("La grille n'a pas pu être lue : %1").arg(RaisonFichier(fichier, errno)));
        return;
    }
    fichier.close();
    if (erreur.existe()) {
        refuser(QStringLiteral("Ce fichier n'est pas une grille valable.\n%1").arg(erreur.texte()));
        return;
    }
    ConstruireDocument(document, NomFichier(), true);
    NoterDocumentRecent(NomFichier());
}

void TForm1::NoterDocumentRecent(const QString &chemin)
{
    QString erreur;
    if (!poste_.garderDocumentsRecents(
            AjouterDocumentRecent(poste_.documentsRecents(), QFileInfo(chemin).absoluteFilePath()), erreur))
        SignalerStockage(erreur);
}

// Le menu se refait à chaque ouverture ; un document disparu en est ôté, avec un mot à la fin du menu.
void TForm1::MontrerLesRecents()
{
    MenuRecents_->clear();
    QStringList gardes, disparus;
    for (const QString &chemin : poste_.documentsRecents())
        (QFileInfo(chemin).isFile() ? gardes : disparus) << chemin;
    if (!disparus.isEmpty()) {
        QString erreur;
        if (!poste_.garderDocumentsRecents(gardes, erreur))
            SignalerStockage(erreur);
    }
    for (int k = 0; k < gardes.size(); ++k) {
        const QFileInfo document(gardes.at(k));
        QAction *action = MenuRecents_->addAction(
            QStringLiteral("&%1 %2  (%3)")
                .arg(k + 1)
                .arg(document.fileName(), QDir::toNativeSeparators(document.absolutePath())));
        const QString chemin = gardes.at(k);
        connect(action, &QAction::triggered, this, [this, chemin] { OuvrirRecent(chemin); });
    }
    if (gardes.isEmpty())
        MenuRecents_->addAction(QStringLiteral("(aucun document récent)"))->setEnabled(false);
    if (!disparus.isEmpty()) {
        MenuRecents_->addSeparator();
        for (const QString &chemin : disparus)
            MenuRecents_
                ->addAction(QStringLiteral("« %1 » n'existe plus : ôté de la liste")
                                .arg(QDir::toNativeSeparators(chemin)))
                ->setEnabled(false);
    }
}

void TForm1::OuvrirRecent(const QString &chemin)
{
    // Disparu depuis l'ouverture du menu : dit, et ôté.
    if (!QFileInfo(chemin).isFile()) {
        QStringList recents = poste_.documentsRecents();
        recents.removeAll(chemin);
        QString erreur;
        if (!poste_.garderDocumentsRecents(recents, erreur))
            SignalerStockage(erreur);
        dialogues_.message(
            QStringLiteral("Le document « %1 » n'existe plus ; il est ôté des documents récents.")
                .arg(QDir::toNativeSeparators(chemin)));
        return;
    }
    NomFichierTemporaire_ = chemin;
    MenuOuvrirClick();
    // Une question « Annuler » laisse la grille : le nom ne doit pas servir au prochain « Ouvrir ».
    NomFichierTemporaire_.clear();
}

void TForm1::MenuQuitterClick()
{
    close();
}

void TForm1::FormCloseQuery(bool &CanClose)
{
    CanClose = DemanderSauvegardeSiModifiee();
    if (!CanClose)
        return;
    EffacerSecours();
    tabCase_.clear();
    Panel1_->vider();
    grille_.abandonner();
}

void TForm1::closeEvent(QCloseEvent *evenement)
{
    // Fermer la grille fermerait aussi vocabulon, et la liste de mots qu'il attend de fusionner.
    if (VocabulonOuvert()) {
        dialogues_.message(
            QStringLiteral("Vocabulon est ouvert : fermez-le d'abord, la grille attend qu'il le soit."));
        evenement->ignore();
        return;
    }
    bool CanClose = true;
    FormCloseQuery(CanClose);
    if (CanClose)
        evenement->accept();
    else
        evenement->ignore();
}
