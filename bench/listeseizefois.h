#pragma once

#include <QByteArrayList>
#include <QFile>
#include <QString>

// La liste seize fois : chaque mot, puis le même précédé d'une des lettres A à O.
inline bool EcrireListeSeizeFois(const QString &liste, const QString &cible)
{
    QFile entree(liste), sortie(cible);
    if (!entree.open(QIODevice::ReadOnly) || !sortie.open(QIODevice::WriteOnly))
        return false;
    const QByteArrayList mots = entree.readAll().split('\n');
    QByteArray texte;
    for (char prefixe = '@'; prefixe <= 'O'; ++prefixe)
        for (const QByteArray &mot : mots)
            if (!mot.isEmpty())
                texte += (prefixe == '@' ? QByteArray() : QByteArray(1, prefixe)) + mot + '\n';
    return sortie.write(texte) == texte.size() && sortie.flush();
}
