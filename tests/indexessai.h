#pragma once

// L'index d'un petit lexique d'essai, fait d'une liste de mots en capitales et trié comme le fichier.
#include "indexlexique.h"

#include <QBuffer>
#include <QStringList>
#include <set>

// Sans « ensembles », l'index n'a que ses mots, comme pour une question d'une seule zone.
inline IndexLexique IndexDe(const QStringList &mots, bool ensembles = true)
{
    std::set<std::pair<int, QByteArray>> tries;
    for (const QString &m : mots)
        tries.insert({-int(m.size()), m.toLatin1()});
    QByteArray lexique;
    for (const auto &[moins, mot] : tries)
        lexique += QByteArray::number(-moins) + '\t' + mot + "\r\n";
    QBuffer tampon(&lexique);
    tampon.open(QIODevice::ReadOnly);
    IndexLexique index;
    QString raison;
    index.construire(tampon, 111, raison, nullptr, nullptr, ensembles);
    return index;
}
