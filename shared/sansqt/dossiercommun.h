#pragma once

// Variable d'environnement qui désigne le dossier commun à la place du dossier du système.
constexpr const char *VariableDossierCommun = "QUADRI_DOSSIER_COMMUN";
// Le dossier commun à tous les utilisateurs de la machine, où vit le lexique.
constexpr const char *DossierCommunSysteme = "/var/lib/quadri/";
