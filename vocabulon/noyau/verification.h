#pragma once

#include <QByteArray>
#include <QString>

// Réponse à « ce mot est-il dans le lexique ? ».
struct ResultatVerification {
    QByteArray mot; // la forme cherchée, nettoyée et normalisée
    bool trouve = false;
    QString raison; // vide, ou ce qui a empêché de lire le lexique
    QString refus;  // vide, ou pourquoi la saisie n'est pas un mot (aucune lettre, un caractère sans place)
    bool echec() const { return !raison.isEmpty(); }
};

// Cherche la saisie (espaces, traits d'union et apostrophes ôtés, puis normalisée) dans le bloc
// de sa longueur du lexique du dossier commun.
ResultatVerification VerifierMot(const QString &dossierCommun, const QString &saisie);
