#include "dossiers.h"

#include <QCoreApplication>
#include <QDir>

QString AvecSeparateurFinal(const QString &dossier)
{
    if (dossier.isEmpty() || dossier.endsWith(QLatin1Char('/')) || dossier.endsWith(QDir::separator()))
        return dossier;
    return dossier + QLatin1Char('/');
}

QString DossierProgramme()
{
    return AvecSeparateurFinal(QCoreApplication::applicationDirPath());
}
