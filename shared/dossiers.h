#pragma once

#include "sansqt/dossiercommun.h"

#include <QString>

// Le dossier des documents partagé par tous les utilisateurs, terminé par le séparateur.
QString GetCommonPath();

// Vide quand le dossier commun est utilisable ; sinon, ce qui ne va pas, en clair.
QString ProblemeDossierCommun(const QString &dossier);

// Le conseil pour créer le dossier commun absent : la commande du paquet pour un programme installé dans
// « dossierProgramme », le script du projet sinon.
QString CommentCreerLeDossierCommun(const QString &dossierProgramme);

// Dossier du programme en cours, terminé par le séparateur.
QString DossierProgramme();

// Un dossier de l'utilisateur selon la variable XDG donnée (XDG_DATA_HOME…), absolue, sinon « defaut » sous
// le dossier personnel (« .local/share »…) ; sans séparateur final.
QString DossierXdg(const char *variable, const char *defaut);

// Ajoute le séparateur final s'il manque.
QString AvecSeparateurFinal(const QString &dossier);
