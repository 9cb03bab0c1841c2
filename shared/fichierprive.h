#pragma once

#include <QString>

class QFile;

// Les fichiers des dossiers de l'utilisateur (ses notes, leur verrou) sont à lui seul : créés avec son
// umask, jamais rendus au groupe, et refusés, avec la raison, quand un autre uid en est le propriétaire (un
// autre pourrait les réécrire ou tenir leur verrou). Ni lien suivi, ni attente sur un tube.

// Pourquoi « chemin », qui existe, n'est pas à l'utilisateur ; vide s'il est à lui ou s'il n'existe pas.
QString RefusDUnAutre(const QString &chemin);

// Ouvre en lecture un fichier ordinaire de l'utilisateur. Faux avec la raison sinon.
bool OuvrirPriveEnLecture(QFile &fichier, const QString &chemin, QString &raison);

// Crée « chemin » à neuf pour l'écrire, avec l'umask de l'utilisateur : ce qui portait ce nom est ôté (un
// lien l'est, jamais sa cible), puis le fichier est créé exclusivement, sans suivre de lien.
bool CreerPriveANeuf(QFile &fichier, const QString &chemin, QString &raison);

// Ouvre, ou crée avec l'umask, le fichier d'un verrou privé, en lecture et écriture ; un fichier ordinaire
// de l'utilisateur seul, ramené à son umask s'il l'outrepasse (laissé en 0664 par une version d'avant).
// Le descripteur, ou -1 avec la raison.
int OuvrirVerrouPrive(const QString &chemin, QString &raison);
