#pragma once

// Les fichiers d'essai : les lire, les écrire, et lire leurs droits.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTest>

#ifdef Q_OS_UNIX
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

// Le contenu d'un fichier, « (absent) » s'il ne s'ouvre pas.
inline QByteArray Lire(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(absent)");
}

// Écrit le fichier à neuf, en entier ; ce qui portait ce nom avant (un lien compris) est ôté d'abord.
inline void Ecrire(const QString &chemin, const QByteArray &contenu)
{
    QFile::remove(chemin);
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(contenu), contenu.size());
}

#ifdef Q_OS_UNIX
// Ce que dit lstat du nom, sans suivre de lien.
inline struct stat Etat(const QString &chemin)
{
    struct stat etat {};
    ::lstat(QFile::encodeName(chemin).constData(), &etat);
    return etat;
}

// Les droits du nom (0664…), -1 s'il n'existe pas.
inline int Droits(const QString &chemin)
{
    struct stat etat {};
    return ::lstat(QFile::encodeName(chemin).constData(), &etat) == 0 ? int(etat.st_mode & 07777) : -1;
}

// Ce qu'un autre membre du groupe peut poser sous un nom du dossier commun : « lien » (ou « lien cassé »)
// vers « cible », « tube », « dossier », « dossier plein » ; sinon un fichier ordinaire, reste d'un
// programme tué.
inline void Planter(const QString &nom, const QString &sorte, const QString &cible = {})
{
    const QByteArray chemin = QFile::encodeName(nom);
    if (sorte == QLatin1String("lien dur"))
        QVERIFY(::link(QFile::encodeName(cible).constData(), chemin.constData()) == 0);
    else if (sorte.startsWith(QLatin1String("lien")))
        QVERIFY(::symlink(QFile::encodeName(cible).constData(), chemin.constData()) == 0);
    else if (sorte == QLatin1String("prise")) {
        const int d = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un adresse{};
        adresse.sun_family = AF_UNIX;
        QVERIFY(size_t(chemin.size()) < sizeof(adresse.sun_path));
        std::memcpy(adresse.sun_path, chemin.constData(), size_t(chemin.size()));
        QVERIFY(::bind(d, reinterpret_cast<sockaddr *>(&adresse), sizeof(adresse)) == 0);
        ::close(d);
    } else if (sorte == QLatin1String("tube"))
        QVERIFY(::mkfifo(chemin.constData(), 0664) == 0);
    else if (sorte.startsWith(QLatin1String("dossier")))
        QVERIFY(QDir().mkpath(nom + (sorte == QLatin1String("dossier plein") ? "/dedans" : "")));
    else
        Ecrire(nom, "reste d'un programme tué\r\n");
}
#endif
