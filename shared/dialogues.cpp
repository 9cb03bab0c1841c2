#include "dialogues.h"

#include "erreurs.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>

void Dialogues::rapporterErreur(const QString &fichier, const QString &raison)
{
    erreur(TexteErreur(fichier, raison));
}

static QWidget *FenetreActive()
{
    return QApplication::activeWindow();
}

DialoguesReels::DialoguesReels(const QString &titreProgramme)
    : titreProgramme_(titreProgramme)
{
}

void DialoguesReels::message(const QString &texte)
{
    QMessageBox boite(QMessageBox::NoIcon, titreProgramme_, texte, QMessageBox::Ok, FenetreActive());
    boite.exec();
}

Dialogues::Reponse DialoguesReels::question(const QString &titre, const QString &texte)
{
    QMessageBox boite(QMessageBox::Question, titre, texte, QMessageBox::NoButton, FenetreActive());
    QPushButton *oui = boite.addButton(QStringLiteral("Oui"), QMessageBox::YesRole);
    QPushButton *non = boite.addButton(QStringLiteral("Non"), QMessageBox::NoRole);
    QPushButton *annuler = boite.addButton(QStringLiteral("Annuler"), QMessageBox::RejectRole);
    boite.setDefaultButton(oui);
    boite.setEscapeButton(annuler);
    boite.exec();
    if (boite.clickedButton() == oui)
        return Reponse::Oui;
    if (boite.clickedButton() == non)
        return Reponse::Non;
    return Reponse::Annuler;
}

void DialoguesReels::erreur(const QString &texte)
{
    QMessageBox boite(QMessageBox::Critical, QStringLiteral("Erreur"), texte, QMessageBox::Ok,
                      FenetreActive());
    boite.exec();
}

int DialoguesReels::executer(QDialog &fenetre)
{
    const int resultat = fenetre.exec();
    return resultat == ResultatOk ? ResultatOk : ResultatAnnuler;
}
