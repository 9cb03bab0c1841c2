/*
 * Loads a grid file into the caller's document and returns failures as text, from the file itself
 * first, then from its content.
 */
#include "lecturegrille.h"

#include "erreurs.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>

QString LireGrille(const QString &chemin, DocumentGrille &document)
{
    QFile fichier(chemin);
    errno = 0;
    if (QFileInfo(chemin).isDir())
        return QStringLiteral("c'est un dossier");
    if (!fichier.open(QIODevice::ReadOnly))
        return RaisonFichier(fichier, errno);
    document.reglages = ReglagesDUneGrilleNouvelle(0, 0);
    const ErreurDocument erreur = LireDocument(fichier, document);
    // Tested before the parse result: a read cut short could otherwise be reported as an invalid
    // grid.
    if (fichier.error() != QFileDevice::NoError)
        return RaisonFichier(fichier, errno);
    return erreur.existe() ? QStringLiteral("ce n'est pas une grille valable : %1").arg(erreur.texte())
                           : QString();
}
