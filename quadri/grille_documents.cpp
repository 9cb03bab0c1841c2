// La fenêtre de la grille : les documents « .qdo », la question des modifications et la fermeture.
#include "grille.h"

#include "dialogues.h"
#include "dossierpartage.h"
#include "ecriturefichier.h"
#include "erreurs.h"
#include "fichierordinaire.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <cerrno>

namespace {
const QString FiltreQuadrillo = QStringLiteral("Fichiers Quadrillo|*.qdo");
const QString ExtensionQuadrillo = QStringLiteral(".qdo");
constexpr int TailleLibre = QWIDGETSIZE_MAX;
} // namespace

// Le nom que l'utilisateur choisit, vide s'il renonce ; la grille ne le prend qu'une fois le document écrit.
// Un nom déjà pris est celui d'un autre document, ou d'une version qu'on veut garder : remplacer se demande,
// « Non » rouvre la boîte. Ce qui n'est pas un fichier ordinaire (dossier, tube nommé, appareil) est refusé
// sans rien y ouvrir, avec la raison, et la boîte se rouvre.
QString TForm1::NommerFichier()
{
    for (;;) {
        const QString nom = dialogues_.nomPourEnregistrer(QStringLiteral("Enregistrer sous"),
                                                          ExtensionQuadrillo, FiltreQuadrillo);
        if (nom.isEmpty())
            return {};
        if (const QString refus = RefusNonOrdinaire(nom); !refus.isEmpty()) {
            dialogues_.rapporterErreur(nom, QStringLiteral("La grille ne peut pas être enregistrée sous ce "
                                                           "nom : %1\nChoisissez-en un autre.")
                                                .arg(refus));
            continue;
        }
        if (QFileInfo::exists(nom) &&
            !dialogues_.confirmer(QStringLiteral("Enregistrer sous"),
                                  QStringLiteral("Le document « %1 » existe déjà.\nLe remplacer ? Ce qu'il "
                                                 "contient serait perdu.")
                                      .arg(QFileInfo(nom).fileName())))
            continue;
        return nom;
    }
}

QString TForm1::NommerFichierOuvrir()
{
    return dialogues_.nomPourOuvrir(QStringLiteral("Ouvrir Mot croisé"), ExtensionQuadrillo, FiltreQuadrillo);
}

void TForm1::NommerLaFenetre()
{
    setWindowTitle(QStringLiteral("Grille ") + QFileInfo(grille_.nomDocument()).completeBaseName());
}

// Jette la grille affichée : ses cases disparaissent, ses numéros s'effacent, la fenêtre redevient libre.
void TForm1::AbandonnerGrille()
{
    panneau_->vider();
    EffacerSecours();
    tabCase_.clear();
    Panel1_->vider();
    session_.oublierSelection();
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
    if (!grille_.modifiee())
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
    if (!grille_.existe())
        return Sauvegarde::SansGrille;
    PrendreDefinitionEnCours();
    QString nom = grille_.nomDocument();
    if (nom.isEmpty()) {
        nom = NommerFichier();
        if (nom.isEmpty())
            return Sauvegarde::Abandonnee;
    }
    return EcrireLeDocument(nom);
}

// La grille ne prend le nom « nom », et la légende avec elle, qu'une fois le document entier sur le disque :
// un échec lui laisse le nom qu'elle avait, et elle reste à enregistrer.
TForm1::Sauvegarde TForm1::EcrireLeDocument(const QString &nom)
{
    PrendreDefinitionEnCours();
    const Enregistrement e = session_.preparerEnregistrement(nom);
    if (!e.refus.isEmpty()) {
        dialogues_.rapporterErreur(nom, e.refus);
        return Sauvegarde::Abandonnee;
    }
    // Le nouveau contenu est écrit à part puis mis en place d'un coup : l'ancien document reste entier
    // tant que le nouveau n'est pas complet. Chaque octet doit être écrit, vidé sur le disque et sans erreur
    // avant la mise en place : un disque plein ne remplace jamais le document par un fichier vide ou coupé.
    const QByteArray &contenu = e.contenu;
    BilanEcriture bilan = EcrireDUnCoup(nom, contenu);
    if (!bilan.ouvert && EcritureDirecteAcceptee(nom))
        bilan.faite = EcrireEnPlace(nom, contenu, bilan.numero);
    if (!bilan.faite) {
        dialogues_.rapporterErreur(nom, QStringLiteral("La grille n'a pas pu être enregistrée : %1.\nLe "
                                                       "document garde son contenu d'avant ; la grille "
                                                       "affichée n'est pas perdue.")
                                            .arg(bilan.raison()));
        return Sauvegarde::Abandonnee;
    }
    session_.enregistree(nom);
    NommerLaFenetre();
    NoterDocumentRecent(nom);
    return Sauvegarde::Faite;
}

// Écrit le document à sa place même, sans fichier à part : tout, puis la fin coupée, puis sur le disque.
bool TForm1::EcrireEnPlace(const QString &nom, const QByteArray &contenu, int &numero)
{
    QFile fichier(nom);
    errno = 0;
    const bool ecrit = fichier.open(QIODevice::ReadWrite | QIODevice::Unbuffered) &&
                       fichier.write(contenu) == contenu.size() && fichier.resize(contenu.size()) &&
                       MettreSurLeDisque(fichier) && fichier.error() == QFileDevice::NoError;
    numero = errno;
    return ecrit;
}

// Le dossier refuse un fichier temporaire mais le document lui-même peut s'écrire : l'écrire en place, sans
// la sécurité d'un remplacement d'un seul coup, seulement si l'utilisateur le veut.
bool TForm1::EcritureDirecteAcceptee(const QString &nom)
{
    const QFileInfo document(nom);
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
    if (!grille_.existe())
        return;
    PrendreDefinitionEnCours();
    if (const QString nom = NommerFichier(); !nom.isEmpty())
        EcrireLeDocument(nom);
}

void TForm1::ConstruireDocument(const DocumentGrille &document, const QString &nomDocument, bool enregistree)
{
    session_.commencer(document, nomDocument, enregistree);
    CreerGrille();
    OldNbLigs_ = grille_.nbLigs();
    OldNbCols_ = grille_.nbCols();
    // Un document qui a ses définitions les montre.
    if (ADesDefinitions(grille_.definitionsH(), grille_.definitionsV()))
        AfficherDefinitions(true);
    tabCase_[0]->Set_Cursor(TCase::TCursorOn);
}

void TForm1::MenuOuvrirClick()
{
    if (grille_.existe()) {
        if (!DemanderSauvegardeSiModifiee())
            return;
        MyColor_ = palette().color(QPalette::Window);
        AbandonnerGrille();
    }
    QString nom = NomFichierTemporaire_;
    NomFichierTemporaire_.clear();
    if (nom.isEmpty())
        nom = NommerFichierOuvrir();
    if (nom.isEmpty())
        return;

    // Un document refusé ne laisse ni son nom dans la légende, ni son nom pour le prochain enregistrement.
    const auto refuser = [this, &nom](const QString &raison) {
        dialogues_.rapporterErreur(nom, raison);
        setWindowTitle(QStringLiteral("Grille"));
    };
    // Un tube nommé ou un appareil n'est pas attendu : refusé sans bloquer la fenêtre.
    QFile fichier(nom);
    if (QString raison; !OuvrirFichierOrdinaire(fichier, raison)) {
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
    ConstruireDocument(document, nom, true);
    NommerLaFenetre();
    NoterDocumentRecent(nom);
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
    menus_.MenuRecents->clear();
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
        QAction *action = menus_.MenuRecents->addAction(
            QStringLiteral("&%1 %2  (%3)")
                .arg(k + 1)
                .arg(document.fileName(), QDir::toNativeSeparators(document.absolutePath())));
        const QString chemin = gardes.at(k);
        connect(action, &QAction::triggered, this, [this, chemin] { OuvrirRecent(chemin); });
    }
    if (gardes.isEmpty())
        menus_.MenuRecents->addAction(QStringLiteral("(aucun document récent)"))->setEnabled(false);
    if (!disparus.isEmpty()) {
        menus_.MenuRecents->addSeparator();
        for (const QString &chemin : disparus)
            menus_.MenuRecents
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
