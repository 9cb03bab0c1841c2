#pragma once

// Deux façons de manquer de place pendant une écriture : une taille de fichier limitée pour ce programme
// (l'écriture de trop est coupée, EFBIG), ou un vrai petit disque en mémoire rempli jusqu'au bout (ENOSPC,
// root seulement).
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

// Le temps d'un cas, aucun fichier ne peut dépasser « taille » octets. SIGXFSZ ignoré, l'écriture de trop
// échoue au lieu de tuer le programme.
struct DisqueLimite {
    rlimit avant{};
    void (*signalAvant)(int) = nullptr;
    explicit DisqueLimite(rlim_t taille)
    {
        getrlimit(RLIMIT_FSIZE, &avant);
        signalAvant = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limite = avant;
        limite.rlim_cur = taille;
        setrlimit(RLIMIT_FSIZE, &limite);
    }
    ~DisqueLimite()
    {
        setrlimit(RLIMIT_FSIZE, &avant);
        std::signal(SIGXFSZ, signalAvant);
    }
};

// Un disque en mémoire de « taille » octets monté sur « dossier » ; « monte » dit s'il a pu l'être.
struct PetitDisque {
    QString dossier;
    bool monte = false;
    PetitDisque(const QString &leDossier, int taille)
        : dossier(leDossier)
    {
        QDir().mkpath(dossier);
        if (::geteuid() == 0)
            monte = QProcess::execute(QStringLiteral("mount"),
                                      {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                       QStringLiteral("size=%1").arg(taille), QStringLiteral("tmpfs"),
                                       dossier}) == 0;
    }
    ~PetitDisque()
    {
        if (monte)
            QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), dossier});
    }
    // Le disque ne s'écrit plus, même par root : fichiers et dossiers restent lisibles.
    bool lectureSeule() const
    {
        return monte && QProcess::execute(QStringLiteral("mount"),
                                          {QStringLiteral("-o"), QStringLiteral("remount,ro"), dossier}) == 0;
    }
    // Remplit le disque jusqu'au dernier octet libre.
    void remplir() const
    {
        QFile plein(dossier + QStringLiteral("/plein"));
        plein.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
        const QByteArray bloc(4096, 'x');
        while (plein.write(bloc) == bloc.size()) {
        }
        while (plein.write("x", 1) == 1) {
        }
    }
};
#endif
