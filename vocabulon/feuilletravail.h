#pragma once

#include <QByteArray>
#include <QMainWindow>
#include <vector>

class Dialogues;
class VerrouEcriture;
class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;

// La fenêtre principale de l'éditeur du lexique : ajout de mots et contrôle d'un mot.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(Dialogues &dialogues);

    QString DossierCommun; // le dossier du lexique, fixé au démarrage

    QFrame *Panel2;
    QLabel *Label3;
    QLabel *Label4;
    QLineEdit *txtAjouter;
    QPushButton *btAjouter;
    QPlainTextEdit *Memo1;
    QPushButton *btFusionner;
    QListWidget *LstRevenir;
    QPushButton *btAnnuler;
    QPushButton *btRevenir;
    QFrame *Panel1;
    QLabel *Label2;
    QLabel *Label1;
    QLineEdit *txtRechercher;
    QPushButton *btGoChercher;
    QLabel *lbResultatRecherche;
    // Le menu contextuel de la zone de recherche : la note du mot tapé, pour le remplissage de quadri.
    QAction *actPreferer;
    QAction *actEviter;
    QAction *actBannir;
    QAction *actNeutre;

    QMenu *MenuFichier;
    QAction *MenuEffacer;
    QAction *MenuFusionner;
    QAction *MenuImporter;
    QAction *Trait1;
    QAction *MenuQuitter;
    QMenu *MenuCorrections;
    QAction *MenuAnnuler;
    QMenu *MenuAide;
    QAction *MenuApropos;

    // Le bouton qu'Entrée déclenche : celui de la dernière zone où l'on a tapé (aucun au départ).
    QPushButton *BoutonParDefaut() const { return boutonParDefaut_; }

    void btGoChercherClick();
    void btAjouterClick();
    void btFusionnerClick();
    void MenuAnnulerClick();
    void LstRevenirDblClick();
    void btAnnulerClick();
    void btRevenirClick();
    void MenuImporterClick();

    QString LigneRevenir; // l'en-tête du bloc choisi pour revenir en arrière, vide sinon
    void MenuEffacerClick();
    void MenuQuitterClick();
    void MenuAproposClick();
    void NoterLeMotRecherche(int note);

protected:
    void keyPressEvent(QKeyEvent *evenement) override;
    void closeEvent(QCloseEvent *evenement) override;
    bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
    void FormCreate();
    void CreerControles();
    void CreerMenus();
    void txtRechercherChange();
    void txtAjouterChange();
    void ChoisirBoutonParDefaut(QPushButton *bouton);
    void AfficherResultat(const QString &texte);
    void Verifier(const QString &mot);
    void RafraichirVerification();
    void MontrerLignes(const std::vector<QByteArray> &lignes);
    void FermerRetour();
    bool PrendreVerrou(VerrouEcriture &verrou);
    bool AbandonnerLaListe();

    Dialogues &dialogues_;
    QPushButton *boutonParDefaut_ = nullptr;
    bool listeEnAttente_ = false; // la liste porte des mots qui ne sont pas (ou plus) au lexique
    QString motVerifie_;          // le mot de la dernière réponse de « Chercher un mot »
};
