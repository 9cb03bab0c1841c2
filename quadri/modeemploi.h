#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// La fenêtre « À propos et aide » de l'éditeur de grilles, avec son mode d'emploi.
class TForm4 : public QDialog {
    Q_OBJECT
public:
    TForm4(QWidget *proprietaire, const QString &dossierCommun);

    QLabel *Label1;
    QLabel *Label2;
    QLabel *Label3;
    QLabel *Label4;
    QLabel *Label5;
    QLabel *Label6;
    QLabel *Label7;
    QPlainTextEdit *Memo1;
    QPushButton *btFermer;
    // Montre dans la même boîte la suite du mode d'emploi (ce que quadri sait faire de plus), puis de nouveau
    // le mode d'emploi.
    QPushButton *btSuite;

private:
    QString modeEmploi_;
};

// Le nombre de lignes du lexique du dossier commun, 0 s'il ne se lit pas.
qint64 NombreDeMotsDuLexique(const QString &dossierCommun);
