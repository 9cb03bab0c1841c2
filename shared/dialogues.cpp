/*
 * Shows the modal boxes behind the Dialogues interface and reduces what Qt returns to a few plain
 * answers: a Reponse, a bool, 1 or 2, or a path. The message boxes and the file box take the
 * active window as parent and block until the user closes them. The three file requests share one
 * routine, which turns the filter into Qt's syntax and remembers the folder of the last accepted
 * choice for the next box.
 */
#include "dialogues.h"

#include "erreurs.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

void Dialogues::rapporterErreur(const QString &fichier, const QString &raison)
{
    // Goes through the virtual erreur, so a test's implementation receives this report as well.
    erreur(TexteErreur(fichier, raison));
}

// Null when none of the program's windows is active; the box then opens without a parent.
static QWidget *FenetreActive()
{
    return QApplication::activeWindow();
}

// Chaque bouton reçoit une lettre du clavier (Alt+lettre, ou la lettre seule dans une boîte) : la première
// de son libellé que ne prend pas déjà un bouton précédent.
static QStringList AvecLettres(const QStringList &libelles)
{
    // Letters already taken, kept in lower case so that « R » and « r » count as the same key.
    // {"Remplacer", "Renommer"} gives "&Remplacer", then "R&enommer", since r is taken.
    QString prises;
    QStringList resultat;
    for (const QString &libelle : libelles) {
        if (libelle.contains(QLatin1Char('&'))) {
            resultat << libelle;
            continue;
        }
        qsizetype place = -1;
        for (qsizetype i = 0; i < libelle.size() && place < 0; ++i)
            if (libelle.at(i).isLetter() && !prises.contains(libelle.at(i).toLower()))
                place = i;
        // Every letter is already taken, or there is none: the label stays without a shortcut.
        if (place < 0) {
            resultat << libelle;
            continue;
        }
        prises += libelle.at(place).toLower();
        resultat << QString(libelle).insert(place, QLatin1Char('&'));
    }
    return resultat;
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
    QPushButton *oui = boite.addButton(QStringLiteral("&Oui"), QMessageBox::YesRole);
    QPushButton *non = boite.addButton(QStringLiteral("&Non"), QMessageBox::NoRole);
    QPushButton *annuler = boite.addButton(QStringLiteral("&Annuler"), QMessageBox::RejectRole);
    boite.setDefaultButton(oui);
    boite.setEscapeButton(annuler);
    boite.exec();
    if (boite.clickedButton() == oui)
        return Reponse::Oui;
    if (boite.clickedButton() == non)
        return Reponse::Non;
    // Escape and closing the box both count as the escape button, so they end here as Annuler.
    return Reponse::Annuler;
}

bool DialoguesReels::choisir(const QString &titre, const QString &texte, const QString &premier,
                             const QString &second, bool premierParDefaut)
{
    QMessageBox boite(QMessageBox::Warning, titre, texte, QMessageBox::NoButton, FenetreActive());
    const QStringList libelles = AvecLettres({premier, second});
    QPushButton *un = boite.addButton(libelles.at(0), QMessageBox::YesRole);
    QPushButton *deux = boite.addButton(libelles.at(1), QMessageBox::NoRole);
    QPushButton *sur = premierParDefaut ? un : deux;
    boite.setDefaultButton(sur);
    // Escape gives the same answer as the default button: through confirmer, which passes false,
    // it means « Non » and returns false.
    boite.setEscapeButton(sur);
    boite.exec();
    return boite.clickedButton() == un;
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
    // A rejected QDialog returns 0, not 2; anything other than 1 becomes ResultatAnnuler, so
    // callers have just two values to test.
    return resultat == ResultatOk ? ResultatOk : ResultatAnnuler;
}

QString FiltreQt(const QString &filtre)
{
    const QStringList morceaux = filtre.split(QLatin1Char('|'));
    QStringList filtres;
    // Pieces go in pairs, and a last label without a mask is dropped. « Textes|*.txt;*.md »
    // becomes « Textes (*.txt *.md) », because Qt separates masks with spaces. An empty filter
    // gives an empty string.
    for (qsizetype i = 0; i + 1 < morceaux.size(); i += 2)
        filtres << QStringLiteral("%1 (%2)").arg(morceaux.at(i),
                                                 QString(morceaux.at(i + 1)).replace(';', ' '));
    return filtres.join(QStringLiteral(";;"));
}

QString DialoguesReels::choisirFichier(bool enregistrer, const QString &titre, const QString &extension,
                                       const QString &filtre, const QString &propose)
{
    // Qt accepts a file path here as well as a folder: it opens that folder with the name already
    // filled in.
    QFileDialog boite(FenetreActive(), titre, propose.isEmpty() ? dernierDossier_ : propose,
                      FiltreQt(filtre));
    boite.setAcceptMode(enregistrer ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Le nom tapé peut ne pas exister : l'ouverture le dira ; un document existant est remplacé sans
    // question, un export le demande.
    boite.setFileMode(QFileDialog::AnyFile);
    boite.setOption(QFileDialog::DontConfirmOverwrite, propose.isEmpty());
    // « .qdo » and « qdo » both give « qdo », which the box adds to a name typed without an
    // extension.
    boite.setDefaultSuffix(extension.startsWith(QLatin1Char('.')) ? extension.mid(1) : extension);
    if (boite.exec() != QDialog::Accepted || boite.selectedFiles().isEmpty())
        return {};
    // Reached only after an accepted choice, so cancelling keeps the previous folder.
    dernierDossier_ = boite.directory().absolutePath();
    return boite.selectedFiles().first();
}

QString DialoguesReels::nomPourEnregistrer(const QString &titre, const QString &extension,
                                           const QString &filtre)
{
    return choisirFichier(true, titre, extension, filtre);
}

QString DialoguesReels::nomPourOuvrir(const QString &titre, const QString &extension, const QString &filtre)
{
    return choisirFichier(false, titre, extension, filtre);
}

QString DialoguesReels::nomPourExporter(const QString &titre, const QString &extension, const QString &filtre,
                                        const QString &propose)
{
    return choisirFichier(true, titre, extension, filtre, propose);
}
