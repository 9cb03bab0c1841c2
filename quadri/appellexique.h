#pragma once

#include <QDialog>
#include <QStringList>
#include <memory>

class Dialogues;
class QAction;
class IndexPartage;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class LignesAide;
struct ReponseCroisements;

// La fenêtre « Aide Lexique » : les mots du lexique qui conviennent au masque de la zone.
class TForm3 : public QDialog {
    Q_OBJECT
public:
    TForm3(QWidget *proprietaire, Dialogues &dialogues);

    // Le masque cherché ; la fenêtre le montre au-dessus de la liste (« ? » pour une case vide).
    void setMasque(const QString &leMasque);
    void setDossierU(const QString &LeDossier) { DossierU = LeDossier; }
    // L'index du lexique, quand il est prêt, répond à la place de la lecture du fichier, à l'identique.
    void setIndex(IndexPartage *index) { index_ = index; }
    QString getMasque() const { return Msk; }
    QString MotChoisiActuel() const { return MotChoisi; }
    QStringList MotsListes() const;
    // Les croisements de la zone, calculés en fond : chaque ligne dit alors si son mot est possible, ou
    // quelle zone qui croise n'aurait plus de mot. « alEnvers » : l'aide lit la zone de la fin au début.
    void marquerCroisements(std::shared_ptr<const ReponseCroisements> reponse, bool alEnvers);
    LignesAide &Lignes() const { return *mots_; }

    QLabel *Label1;
    QLineEdit *txtNbMots;
    QListView *lstLexique;
    QPushButton *btOk;
    QPushButton *btAnnuler;
    // Le masque de la zone, dans la place libre de la première ligne.
    QLabel *lbMasque;
    // Les lettres tapées ici (Ctrl+F y mène) ne laissent dans la liste que les mots qui les contiennent.
    QLineEdit *edFiltre;
    // Sur un mot de la liste (menu contextuel, ou ces raccourcis quand la liste a le focus) : sa note.
    QAction *actPreferer;
    QAction *actEviter;
    QAction *actBannir;
    QAction *actNeutre;

    // La recherche, faite à chaque activation de la fenêtre.
    void FormActivate();
    void reject() override;

protected:
    bool event(QEvent *evenement) override;
    // Dans le filtre : ↓ entre dans la liste ; Entrée y entre aussi, ou écrit le mot quand il n'en reste
    // qu'un.
    bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
    void lstLexiqueClick(const QString &ligne);
    void lstLexiqueDblClick();
    void btOkClick();
    void btAnnulerClick();
    void SignalerUneFois(const QString &raison);
    void Rechercher();
    // Les mots trouvés, dans l'ordre du lexique, chacun avec sa note.
    void Montrer(const QStringList &trouves, bool compter);
    void Noter(int note);
    void Filtrer();

    Dialogues &dialogues_;
    LignesAide *mots_;
    bool compte_ = false;
    QString Msk;
    QString DossierU;
    IndexPartage *index_ = nullptr;
    QString MotChoisi;
    bool erreurSignalee_ = false;
    bool apresSaBoite_ = false;
};
