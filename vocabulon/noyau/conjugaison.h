#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Ce que donne une entrée de la zone « Mot à ajouter » : les lignes du lexique à ajouter à la liste,
// ou un message qui dit pourquoi il n'y en a pas.
struct ResultatAjout {
    QStringList lignes;
    QString message; // un refus : aucune ligne
    QString
        remarque; // ce que l'ajout a fait de la saisie et qu'il faut dire (un pronom ôté), avec ses lignes
};

// Les lignes d'un verbe selon un modèle (3 à 104) : l'infinitif puis chaque forme des cellules 1 à 50,
// doublons compris, chacune normalisée. Un verbe qui ne va pas au modèle (sa terminaison n'est pas celle du
// modèle, sa voyelle ne change pas comme le veut le modèle) donne un message et aucune ligne. Une forme
// entière de la table est celle du verbe du modèle ; un autre verbe y subit le même changement.
ResultatAjout Aboutir(const QString &verbe, int NumConjug);

// Toute l'entrée : espaces, traits d'union et apostrophes ôtés ; un mot seul, ou « verbe/numéro » avec
// la seconde conjugaison du modèle quand il en a une.
ResultatAjout AnalyserAjout(const QString &saisie);

// La forme normalisée d'une cellule (1 à 50) pour un verbe et un modèle ; nulle quand la cellule n'en donne
// pas (elle commence par « - ») ou que le verbe ne va pas au modèle.
QByteArray FormeNormalisee(const QString &verbe, int NumConjug, int cellule);

// La seconde conjugaison d'un modèle, 0 s'il n'en a pas.
int ConjugBis(int modele);

// « 3 chanter, 4 baisser, … » : les modèles qu'on peut taper, chacun avec son verbe.
QString ModelesDeConjugaison();
