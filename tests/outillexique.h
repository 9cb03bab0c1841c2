#pragma once

// L'outil « lexique » copié dans un dossier qu'un autre uid peut lire, avec le programme complet auquel il
// passe la main.
#include <QFile>
#include <QString>
#include <QTest>
#include <sys/stat.h>

inline bool CopierLOutil(const QString &dossier)
{
    for (const auto &[source, nom] :
         {std::pair{QStringLiteral(LEXIQUE_PROGRAMME), QStringLiteral("/lexique")},
          std::pair{QStringLiteral(LEXIQUE_COMPLET), QStringLiteral("/lexique-complet")}}) {
        const QString cible = dossier + nom;
        if (!QFile::copy(source, cible) || ::chmod(QFile::encodeName(cible).constData(), 0755) != 0)
            return false;
    }
    return true;
}
