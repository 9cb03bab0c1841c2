#pragma once

#include <QString>

class QFile;

// Un document est un fichier ordinaire : un dossier, un tube nommé, un appareil ou une prise pris pour un
// document bloquerait la fenêtre (un tube attend qu'on le lise) ou se perdrait. Vide quand « chemin » est un
// fichier ordinaire (un lien qui y mène compris) ou un nom encore libre ; sinon la raison du refus, en
// français (« C'est un tube nommé. … »).
QString RefusNonOrdinaire(const QString &chemin);

// Ouvre « fichier » (son nom donné) en lecture, seulement si c'est un fichier ordinaire, sans jamais
// attendre : un tube nommé mis à sa place entre-temps est refusé au lieu d'être attendu. Faux avec la raison.
bool OuvrirFichierOrdinaire(QFile &fichier, QString &raison);
