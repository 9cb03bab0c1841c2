/*
 * Words a file failure for the user, preferring the errno value over Qt's message; ErreurFichier
 * carries that text as its what(), beside the separate file and reason.
 */
#include "erreurs.h"

#include "sansqt/raisonsysteme.h"

#include <QFileDevice>
#include <cerrno>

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

QString RaisonSysteme(int numero)
{
    return QString::fromStdString(RaisonSystemeBrute(numero));
}

QString RaisonFichier(const QFileDevice &fichier, int numero)
{
    // Zero means that no system error was recorded.
    if (numero != 0)
        return RaisonSysteme(numero);
    return fichier.errorString();
}
