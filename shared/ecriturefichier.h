#pragma once

#include <QByteArray>
#include <QString>

// Ce qu'a donné l'écriture d'un fichier d'un seul coup.
struct BilanEcriture {
    bool faite = false;
    bool ouvert = false; // le fichier à part a pu être créé (sinon le dossier n'en accepte pas de nouveau)
    int numero = 0;      // errno du premier échec, 0 quand le système n'en a pas donné
    // La raison d'un échec, en français.
    QString raison() const;
};

// Écrit « contenu » à la place de « chemin » d'un seul coup : à part, chaque octet écrit et vérifié, vidé sur
// le disque, puis mis en place. En cas d'échec, le fichier d'avant reste entier et aucun fichier à part ne
// traîne. Un appareil ou un tube reçoit les octets directement, chacun vérifié.
BilanEcriture EcrireDUnCoup(const QString &chemin, const QByteArray &contenu);
