#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// La fenêtre « À propos » de l'éditeur du lexique, avec son mode d'emploi.
class TForm2 : public QDialog {
    Q_OBJECT
public:
    TForm2(QWidget *proprietaire, const QString &dossierCommun);

    // Le mode d'emploi, en quatre paragraphes ; il nomme le vrai dossier commun.
    static QString TexteAide(const QString &dossierCommun);

    QLabel *Label1;
    QLabel *Label2;
    QLabel *Label3;
    QLabel *Label4;
    QLabel *Label5;
    QLabel *Label6;
    QLabel *Label7;
    QPlainTextEdit *Memo1;
    QPushButton *btFermer;

private:
    void btFermerClick();
};
