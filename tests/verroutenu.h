#pragma once

#include "dossierpartage.h"

// Le verrou des écrivains, pris pour la durée d'un cas : sans lui, fusion et retour refusent d'écrire.
struct VerrouTenu : VerrouEcriture {
    explicit VerrouTenu(const QString &dossier)
        : VerrouEcriture(dossier)
    {
        essayer();
    }
};
