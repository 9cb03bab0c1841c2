#pragma once

#include "noyau/document.h"

#include <QString>

// Lit un document « .qdo » ; la raison d'un refus, vide quand il est lu.
QString LireGrille(const QString &chemin, DocumentGrille &document);
