/*
 * Works out the folders the program uses and explains in words why the common folder can't be
 * used. An environment variable comes first; without it, a system location or a built-in default
 * is taken. Nothing here creates a folder: a missing one only produces a message with advice.
 */
#include "dossiers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#ifdef Q_OS_WIN
#include <shlobj.h>
#endif

QString DossierXdg(const char *variable, const char *defaut)
{
    const QString dossier = qEnvironmentVariable(variable);
    // A relative path is treated like an unset variable, since it would depend on the current
    // directory.
    if (dossier.isEmpty() || QDir::isRelativePath(dossier))
        return QDir::homePath() + QLatin1Char('/') + QLatin1String(defaut);
    return dossier;
}

QString AvecSeparateurFinal(const QString &dossier)
{
    // Callers append file names directly, as CheminVerrou does. An empty path stays empty: adding
    // « / » would turn it into the root.
    if (dossier.isEmpty() || dossier.endsWith(QLatin1Char('/')) || dossier.endsWith(QDir::separator()))
        return dossier;
    return dossier + QLatin1Char('/');
}

QString DossierProgramme()
{
    return AvecSeparateurFinal(QCoreApplication::applicationDirPath());
}

QString GetCommonPath()
{
    const QString choisi = qEnvironmentVariable(VariableDossierCommun);
    if (!choisi.isEmpty())
        return AvecSeparateurFinal(choisi);
#ifdef Q_OS_WIN
    wchar_t chemin[MAX_PATH] = {};
    if (SUCCEEDED(SHGetFolderPathW(nullptr, CSIDL_COMMON_DOCUMENTS, nullptr, 0, chemin)))
        return AvecSeparateurFinal(QDir::fromNativeSeparators(QString::fromWCharArray(chemin)));
#endif
    return QString::fromLatin1(DossierCommunSysteme);
}

// cleanPath removes a final slash, so « /usr/bin/ » matches too.
QString CommentCreerLeDossierCommun(const QString &dossierProgramme)
{
    // Installé par le paquet, le programme n'a pas les scripts du projet à côté de lui.
    if (QDir::cleanPath(dossierProgramme) == QLatin1String("/usr/bin"))
        return QStringLiteral(
            "Créez-le avec le lexique par défaut (« sudo dpkg-reconfigure quadri » le fait)");
    return QStringLiteral("Créez-le (« bash scripts/lancer.sh », dans le dossier du projet, le fait)");
}

QString ProblemeDossierCommun(const QString &dossier)
{
    const QFileInfo info(dossier);
    const QString conseil = QStringLiteral("\n\n%1 ou désignez un autre dossier par la variable "
                                           "d'environnement %2.")
                                .arg(CommentCreerLeDossierCommun(QCoreApplication::applicationDirPath()),
                                     QString::fromLatin1(VariableDossierCommun));
    // Existence is tested first, because isDir is also false for a missing path.
    if (!info.exists())
        return QStringLiteral("Le dossier commun « %1 », où se trouve le lexique, n'existe pas.")
                   .arg(dossier) +
               conseil;
    if (!info.isDir())
        return QStringLiteral(
                   "« %1 » devrait être le dossier commun du lexique, mais ce n'est pas un dossier.")
                   .arg(dossier) +
               conseil;
    // On a Unix folder, the execute right is what allows reaching the files inside; reading alone
    // only lists names.
    if (!info.isReadable() || !info.isExecutable())
        return QStringLiteral("Le dossier commun « %1 » ne peut pas être lu.").arg(dossier) + conseil;
    // An empty string means no problem was found.
    return {};
}
