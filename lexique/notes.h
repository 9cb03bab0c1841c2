#pragma once

#include "options.h"

#include <QTextStream>

// « noter MOT preferer|eviter|bannir|neutre [--partage] » : la note du mot, dans le fichier de
// l'utilisateur ou, avec --partage, dans celui du dossier commun.
int CommandeNoter(const QString &dossierCommun, const DemandeLexique &demande, QTextStream &sortie,
                  QTextStream &erreurs);
// « notes » : les notes qui valent, une par ligne (« MOT<TAB>note »), les lignes mal faites sur la sortie
// d'erreur avec leur numéro. Avec « defaut » : les mots bannis livrés avec le programme, chacun suivi de
// la note qui vaut pour lui, et de qui l'a levé (« MOT<TAB>neutre<TAB>noté par les notes partagées »).
int CommandeNotes(const QString &dossierCommun, bool defaut, QTextStream &sortie, QTextStream &erreurs);
