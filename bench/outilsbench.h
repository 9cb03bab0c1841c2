#pragma once

// Outils communs aux mesures dans le processus : médiane de durées, construction du lexique de référence.
#include "fichierlexique.h"
#include "noyau/importation.h"

#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

constexpr int Repetitions = 30;

// Une fenêtre mesurée ne touche à rien de l'utilisateur : son dossier, ses réglages et ses grilles de secours
// dans le dossier temporaire ; hors écran sauf plateforme donnée.
inline void IsolerLaFenetre(const QTemporaryDir &temporaire)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("HOME", temporaire.filePath(QStringLiteral("home")).toUtf8());
    qputenv("XDG_CONFIG_HOME", temporaire.filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_STATE_HOME", temporaire.filePath(QStringLiteral("etat")).toUtf8());
}

// Médiane des durées, en millisecondes ; « preparer » passe avant chaque mesure, hors du chronomètre.
inline double Mediane(const std::function<void()> &travail, const std::function<void()> &preparer = {},
                      int repetitions = Repetitions)
{
    std::vector<double> durees;
    for (int i = 0; i < repetitions; ++i) {
        if (preparer)
            preparer();
        QElapsedTimer chrono;
        chrono.start();
        travail();
        durees.push_back(double(chrono.nsecsElapsed()) / 1e6);
    }
    std::sort(durees.begin(), durees.end());
    return durees[durees.size() / 2];
}

// Une durée dans le processus, face au seuil qu'un utilisateur ne remarque pas.
inline void LigneAbsolue(const char *quoi, double nous, double seuilMs)
{
    std::printf("%-48s %9.2f ms (cible ≤ %.0f ms)%s\n", quoi, nous, seuilMs,
                nous <= seuilMs ? "" : "  ← au-dessus");
}

// La liste de mots donnée en argument (par défaut celle de Debian) et le dossier du lexique qui en est fait ;
// vide si la liste manque.
inline QString PreparerLexique(int argc, char *argv[], const QTemporaryDir &temporaire, QString &liste);

// Le lexique fait de la liste, dans le dossier donné ; faux si la liste manque.
inline bool ConstruireLexique(const QString &liste, const QString &dossier)
{
    QFile::remove(CheminLexique(dossier));
    QFile entree(liste);
    if (!entree.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return false;
    MotsEnMemoire mots;
    BilanImportation bilan;
    QString raison;
    LireListeDeMots(entree, mots, bilan, raison);
    TrierSansDoublons(mots, bilan);
    return RemplacerFichier(CheminLexique(dossier), CheminTemporaire(dossier),
                            [&](QIODevice &f) { return EcrireLexique(f, mots); })
        .isEmpty();
}

inline QString PreparerLexique(int argc, char *argv[], const QTemporaryDir &temporaire, QString &liste)
{
    liste = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/usr/share/dict/french");
    const QString dossier = temporaire.path() + QLatin1Char('/');
    if (!ConstruireLexique(liste, dossier)) {
        std::fprintf(stderr, "liste de mots absente : %s\n", qPrintable(liste));
        return {};
    }
    return dossier;
}
