#pragma once

#include <QByteArray>
#include <QString>

// Ce que les lecteurs de PDF montrent d'un document.
struct InfosPdf {
    QString titre;
    QString auteur;
    QString sujet;
    QString createur;
    QString producteur;
};

// Le même PDF, son dictionnaire d'informations remplacé par une mise à jour ajoutée à la fin (le rédacteur
// de Qt n'écrit ni auteur ni sujet) ; la date de création d'avant est gardée. Vide quand la fin du PDF n'est
// pas celle qu'on attend (pas de « trailer » lisible, pas de « startxref »).
QByteArray AvecInfos(const QByteArray &pdf, const InfosPdf &infos);
