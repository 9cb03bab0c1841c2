#pragma once

#include <QString>

// Dossier du programme en cours, terminé par le séparateur.
QString DossierProgramme();

// Ajoute le séparateur final s'il manque.
QString AvecSeparateurFinal(const QString &dossier);
