#include "erreurs.h"

ErreurFichier::ErreurFichier(const QString &fichier, const QString &raison)
    : std::runtime_error(TexteErreur(fichier, raison).toStdString())
    , fichier_(fichier)
    , raison_(raison)
{
}

QString TexteErreur(const QString &fichier, const QString &raison)
{
    if (fichier.isEmpty())
        return raison;
    return QStringLiteral("Fichier « %1 » :\n%2").arg(fichier, raison);
}
