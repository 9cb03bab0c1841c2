#pragma once

// Un vrai programme lancé, éventuellement sous l'identité d'un autre utilisateur (setpriv, sans compte),
// avec l'umask voulu.
#include <QProcess>
#include <QString>
#include <QStringList>

struct Programme {
    QProcess processus;
    int code = -1;
    QString sortie, erreurs;
    // Les groupes supplémentaires (« 100 », « 100,64001 ») ; vide : le seul groupe principal.
    QString groupes;

    // « avant » : une commande qui précède le programme (strace, pour le tuer en un point précis).
    void lancer(const QString &programme, const QStringList &arguments, int uid = -1, int gid = -1,
                const QString &umask = QStringLiteral("022"), const QStringList &avant = {})
    {
        if (uid < 0) {
            processus.start(programme, arguments);
            return;
        }
        QStringList commande{
            QStringLiteral("--reuid=%1").arg(uid),
            QStringLiteral("--regid=%1").arg(gid),
            QStringLiteral("--groups=%1").arg(groupes.isEmpty() ? QString::number(gid) : groupes),
            QStringLiteral("--"),
            QStringLiteral("sh"),
            QStringLiteral("-c"),
            QStringLiteral("umask %1; exec \"$0\" \"$@\"").arg(umask)};
        processus.start(QStringLiteral("setpriv"), commande + avant + QStringList{programme} + arguments);
    }
    bool attendre(int ms = 120000)
    {
        const bool fini = processus.waitForFinished(ms);
        if (!fini) {
            processus.kill();
            processus.waitForFinished();
        }
        code = fini && processus.exitStatus() == QProcess::NormalExit ? processus.exitCode() : -1;
        sortie = QString::fromUtf8(processus.readAllStandardOutput());
        erreurs = QString::fromUtf8(processus.readAllStandardError());
        return fini;
    }
    QString dit() const { return QStringLiteral("sortie %1 :\n%2%3").arg(code).arg(sortie, erreurs); }
};
