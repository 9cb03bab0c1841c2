/*
 * Feeds every key press the dialog receives to sequence_, then shows the resulting state and, when
 * the sequence says so, closes with the accepted code; closing earlier abandons the setup.
 */
#pragma once

#include "noyau/sequenceclavier.h"

#include <QDialog>

class Dialogues;
class QLabel;
class QPushButton;

// La boîte « Paramétrage clavier » : chaque touche d'édition frappée puis confirmée.
class TForm5 : public QDialog {
    Q_OBJECT
public:
    TForm5(QWidget *proprietaire, Dialogues &dialogues);

    const SequenceClavier &Sequence() const { return sequence_; }
    void reject() override;

    QLabel *Label1;
    QLabel *Label2;
    QPushButton *btPaveAbsent;

protected:
    bool event(QEvent *evenement) override;
    void keyPressEvent(QKeyEvent *evenement) override;
    void showEvent(QShowEvent *evenement) override;

private:
    void FormActivate();
    void btPaveAbsentClick();
    void Appliquer(const SequenceClavier::Reaction &reaction);
    void Afficher();

    Dialogues &dialogues_;
    SequenceClavier sequence_;
    // Set by FormActivate, so showing the dialog again cannot restart a sequence already begun.
    bool misEnPlace_ = false;
};
