#pragma once

#include <QtGlobal>

// La graine par défaut rend chaque passage identique ; QUADRI_GRAINE en essaie une autre.
constexpr quint32 GraineParDefaut = 20261213;

// Un réglage entier pris dans l'environnement (QUADRI_GRAINE, QUADRI_EVENEMENTS…), sinon sa valeur par
// défaut.
inline int LireEntier(const char *variable, int parDefaut)
{
    bool ok = false;
    const int n = qEnvironmentVariableIntValue(variable, &ok);
    return ok ? n : parDefaut;
}
