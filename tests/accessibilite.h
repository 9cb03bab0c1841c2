#pragma once

// Ce qu'un lecteur d'écran dirait des contrôles d'une fenêtre : chacun doit avoir un nom.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>
#include <QWidget>

// Les contrôles de la fenêtre (boutons, zones, listes, étiquettes) qu'un lecteur d'écran ne saurait pas
// nommer.
inline QStringList ControlesSansNom(QWidget &fenetre)
{
    QStringList sansNom;
    for (QWidget *w : fenetre.findChildren<QWidget *>()) {
        const bool controle = qobject_cast<QAbstractButton *>(w) || qobject_cast<QLineEdit *>(w) ||
                              qobject_cast<QComboBox *>(w) || qobject_cast<QAbstractItemView *>(w) ||
                              qobject_cast<QPlainTextEdit *>(w) || qobject_cast<QLabel *>(w);
        bool interieur = false;
        for (QWidget *p = w->parentWidget(); p && p != &fenetre; p = p->parentWidget())
            interieur = interieur || qobject_cast<QComboBox *>(p);
        // Les pièces internes de Qt (le bouton « » » d'une barre de menus trop étroite) sont les siennes.
        if (!controle || interieur || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(w);
        if (!interface || interface->text(QAccessible::Name).trimmed().isEmpty())
            sansNom << QStringLiteral("%1 %2").arg(QString::fromLatin1(w->metaObject()->className()),
                                                   w->objectName());
    }
    return sansNom;
}
