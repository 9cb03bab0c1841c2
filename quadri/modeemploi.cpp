/*
 * Builds the help dialog, whose single text box shows either the manual or its continuation. The
 * manual text is composed once, in the constructor, from the lexicon's line count and path. The
 * second button then swaps the two texts, using the saved copy of the manual to tell which one is
 * on display.
 */
#include "modeemploi.h"

#include "controles.h"
#include "dialogues.h"
#include "fichierlexique.h"
#include "noyau/modeemploitexte.h"

#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

// Reads the lexicon through to its end, so the cost grows with its size. A lexicon that cannot be
// opened counts as 0, and the reason is dropped.
qint64 NombreDeMotsDuLexique(const QString &dossierCommun)
{
    QFile lexique;
    QString raison;
    if (!OuvrirLexique(lexique, dossierCommun, raison))
        return 0;
    LecteurLignes lecteur(lexique);
    QByteArrayView ligne;
    // The body is empty because advancing the reader is the whole purpose: its line number after
    // the last line is the count.
    while (lecteur.suivante(ligne)) {
    }
    return lecteur.numero();
}

TForm4::TForm4(QWidget *proprietaire, const QString &dossierCommun)
    : QDialog(proprietaire)
{
    setWindowTitle(QStringLiteral("À propos et aide"));
    setFixedSize(706, 541);
    move(256, 145);
    Label1 = NouvelleEtiquette(this, QStringLiteral("Développeur :"), QRect(104, 13, 73, 15));
    Label2 = NouvelleEtiquette(this, QStringLiteral("Le projet Quadri"), QRect(188, 8, 151, 25), 19, true);
    Label3 = NouvelleEtiquette(this, QStringLiteral("Date :"), QRect(370, 13, 30, 15));
    Label4 = NouvelleEtiquette(this, QStringLiteral("06/10/2024"), QRect(420, 8, 104, 25), 19, true);
    Label5 = NouvelleEtiquette(this, QStringLiteral("contact : "), QRect(128, 40, 49, 15));
    Label6 =
        NouvelleEtiquette(this, QStringLiteral("le fichier README du projet"), QRect(187, 33, 248, 25), 19);
    Label7 = NouvelleEtiquette(this, QStringLiteral("Logiciel pour quadrillos"), QRect(184, 64, 268, 30), 21,
                               true);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setGeometry(16, 104, 683, 400);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setPlainText(ModeEmploi(NombreDeMotsDuLexique(dossierCommun), CheminLexique(dossierCommun))
                            .join(QLatin1Char('\n')));
    Memo1->setAccessibleName(QStringLiteral("Mode d'emploi"));
    btFermer = new QPushButton(QStringLiteral("Fermer"), this);
    btFermer->setGeometry(547, 510, 73, 25);
    connect(btFermer, &QPushButton::clicked, this, [this] { done(ResultatOk); });
    // Read back from the widget rather than kept from the source string, so that the comparison in
    // the button's handler is made against text the widget has already normalised.
    modeEmploi_ = Memo1->toPlainText();
    btSuite = new QPushButton(QStringLiteral("&Et encore…"), this);
    btSuite->setObjectName(QStringLiteral("btSuite"));
    btSuite->setGeometry(16, 510, 120, 25);
    connect(btSuite, &QPushButton::clicked, this, [this] {
        // No flag records the state: text equal to the manual leads to the continuation, and any
        // other text brings the manual back.
        const bool suite = Memo1->toPlainText() == modeEmploi_;
        Memo1->setPlainText(suite ? SuiteDuModeEmploi().join(QLatin1Char('\n')) : modeEmploi_);
        btSuite->setText(suite ? QStringLiteral("&Mode d'emploi") : QStringLiteral("&Et encore…"));
    });
}
