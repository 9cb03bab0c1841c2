/*
 * Opens a grid window and drives it by key and mouse as a user would, for tests that need a grid
 * in place. RemplirPreferences builds a function that fills in and closes the preferences box; the
 * GrilleEssai constructor queues it, then triggers the menu that opens the box. The helpers then
 * type, click and read back cases by their index, counted from 0.
 */
#pragma once

#include "dialoguesscriptes.h"
#include "grille.h"
#include "parametres.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

// Remplit la boîte "Préférences" puis appuie sur "Ok" ou "Annuler".
inline std::function<int(QDialog &)> RemplirPreferences(const QString &lignes, const QString &colonnes,
                                                        int chiffrageLignes = 0, int chiffrageColonnes = 0,
                                                        bool ok = true)
{
    // Captured by value: the function runs later, when the box opens, and these parameters are
    // gone by then.
    return [=](QDialog &boite) {
        auto &f2 = dynamic_cast<TForm2 &>(boite);
        f2.txtNbLigs->setText(lignes);
        f2.txtNbCols->setText(colonnes);
        f2.cbChLigs->setCurrentIndex(chiffrageLignes);
        f2.cbChCols->setCurrentIndex(chiffrageColonnes);
        QTest::mouseClick(ok ? f2.btOk : f2.btAnnul, Qt::LeftButton);
        return f2.result();
    };
}

// Une fenêtre "Grille" affichée, avec une grille neuve faite par "Fichier › Nouveau".
struct GrilleEssai {
    // Declared before f, which is built on it, so that f is destroyed first.
    DialoguesScriptes dialogues;
    std::unique_ptr<TForm1> f;

    explicit GrilleEssai(int lignes = 20, int colonnes = 20, int chiffrageLignes = 0,
                         int chiffrageColonnes = 0)
        : f(std::make_unique<TForm1>(dialogues, QStringList()))
    {
        f->show();
        (void)QTest::qWaitForWindowExposed(f.get());
        dialogues.actionsModales.enqueue(RemplirPreferences(
            QString::number(lignes), QString::number(colonnes), chiffrageLignes, chiffrageColonnes));
        f->Menus().MenuNouveau->trigger();
    }

    TCase &c(int n) { return *f->tabCase()[static_cast<std::size_t>(n)]; }
    void touche(Qt::Key cle, Qt::KeyboardModifiers mod = Qt::NoModifier)
    {
        QTest::keyClick(f.get(), cle, mod);
    }
    void taper(const char *lettres)
    {
        // Capitals only: 'C' gives Key_A + 2, which is Key_C.
        for (const char *l = lettres; *l; ++l)
            touche(Qt::Key(Qt::Key_A + (*l - 'A')));
    }
    void cliquer(int n, Qt::MouseButton bouton = Qt::LeftButton)
    {
        QTest::mouseClick(f->Panel1(), bouton, Qt::NoModifier, c(n).Geometrie().topLeft() + QPoint(4, 6));
    }
    QString contenu(int de, int a)
    {
        // Both ends count: contenu(0, 2) reads three cases, and de above a gives an empty string.
        QString s;
        for (int n = de; n <= a; ++n)
            s += c(n).GetAfficher();
        return s;
    }
    // Le curseur d'une case vide est son trait noir au milieu.
    bool curseurAuMilieu(int n)
    {
        const QImage &image = c(n).Image();
        const int x = image.width() / 2;
        // In an image 30 pixels high this reads rows 2 to 28; one pixel that is not black is
        // enough to say no.
        for (int y = 2; y < image.height() - 1; ++y)
            if (image.pixel(x, y) != qRgb(0, 0, 0))
                return false;
        return true;
    }
};
