#include "ecriturefichier.h"

#include "erreurs.h"

#include <QFile>
#include <QSaveFile>
#include <cerrno>
#include <sys/stat.h>

namespace {
// Un appareil ou un tube (/dev/stdout, /dev/full…) reçoit les octets tels quels : le remplacer par un
// fichier ordinaire mis à sa place détruirait l'appareil.
bool EstUnAppareil(const QString &chemin)
{
    struct stat etat {};
    return ::stat(QFile::encodeName(chemin).constData(), &etat) == 0 && !S_ISREG(etat.st_mode) &&
           !S_ISDIR(etat.st_mode);
}

BilanEcriture EcrireDansLAppareil(const QString &chemin, const QByteArray &contenu)
{
    BilanEcriture bilan;
    QFile appareil(chemin);
    errno = 0;
    bilan.ouvert = appareil.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    bilan.numero = errno;
    if (!bilan.ouvert)
        return bilan;
    errno = 0;
    bilan.faite = appareil.write(contenu) == contenu.size() && appareil.flush() &&
                  appareil.error() == QFileDevice::NoError;
    bilan.numero = bilan.faite ? 0 : errno;
    return bilan;
}
} // namespace

QString BilanEcriture::raison() const
{
    return numero != 0 ? RaisonSysteme(numero)
                       : QStringLiteral("écriture incomplète, le disque est peut-être plein");
}

BilanEcriture EcrireDUnCoup(const QString &chemin, const QByteArray &contenu)
{
    if (EstUnAppareil(chemin))
        return EcrireDansLAppareil(chemin, contenu);
    BilanEcriture bilan;
    QSaveFile fichier(chemin);
    errno = 0;
    bilan.ouvert = fichier.open(QIODevice::WriteOnly);
    bilan.numero = errno;
    if (!bilan.ouvert)
        return bilan;
    // Qt peut dire la mise en place réussie après une écriture ratée : tout se vérifie avant.
    errno = 0;
    const bool ecrit = fichier.write(contenu) == contenu.size() && fichier.flush() &&
                       fichier.error() == QFileDevice::NoError;
    bilan.numero = errno;
    if (!ecrit) {
        fichier.cancelWriting();
        return bilan;
    }
    errno = 0;
    bilan.faite = fichier.commit();
    bilan.numero = bilan.faite ? 0 : errno;
    return bilan;
}
