#pragma once

#include <QByteArray>
#include <QString>

// Réponse à « ce mot est-il dans le lexique ? ».
struct ResultatVerification {
    QByteArray mot; // la forme cherchée, nettoyée et normalisée
    bool trouve = false;
    bool desordre = false; // le lexique n'est pas trié là où la recherche est passée : il a été lu en entier
    QString raison;        // vide, ou ce qui a empêché de lire le lexique
    QString refus; // vide, ou pourquoi la saisie n'est pas un mot (aucune lettre, un caractère sans place)
    bool echec() const { return !raison.isEmpty(); }
};

// Cherche la saisie (espaces, traits d'union et apostrophes ôtés, puis normalisée) dans le lexique du
// dossier commun : par dichotomie, ou dans le bloc de sa longueur lu en entier quand le lexique n'est pas
// trié.
ResultatVerification VerifierMot(const QString &dossierCommun, const QString &saisie);
