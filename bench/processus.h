#pragma once

// Des processus entiers côte à côte : chaque commande est lancée telle qu'un utilisateur la lancerait
// (démarrage, édition des liens et sortie comprises), l'une après l'autre, et le rapport est pris paire par
// paire pour que la dérive de la machine ne le fausse pas.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char **environ;

struct MesureProcessus {
    double ms = 0;
    long picKo = 0; // la mémoire résidente la plus haute du processus
    int code = -1;
};

// « variables » s'ajoutent à l'environnement (NOM=valeur) ; l'entrée est vide, la sortie va dans
// « sortie », les erreurs dans « erreurs ».
inline MesureProcessus LancerProcessus(const QStringList &commande, const QStringList &variables = {},
                                       const QString &sortie = QStringLiteral("/dev/null"),
                                       const QString &erreurs = QStringLiteral("/dev/null"))
{
    std::vector<QByteArray> octets;
    for (const QString &a : commande)
        octets.push_back(a.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &a : octets)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<QByteArray> env;
    for (char **e = environ; *e; ++e)
        env.emplace_back(*e);
    for (const QString &v : variables)
        env.push_back(v.toLocal8Bit());
    std::vector<char *> envp;
    for (QByteArray &e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    const QByteArray cheminSortie = sortie.toLocal8Bit();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, cheminSortie.constData(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    const QByteArray cheminErreurs = erreurs.toLocal8Bit();
    posix_spawn_file_actions_addopen(&actions, 2, cheminErreurs.constData(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    MesureProcessus mesure;
    timespec debut{}, fin{};
    clock_gettime(CLOCK_MONOTONIC, &debut);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0) {
        int etat = 0;
        rusage usage{};
        wait4(pid, &etat, 0, &usage);
        clock_gettime(CLOCK_MONOTONIC, &fin);
        mesure.ms = double(fin.tv_sec - debut.tv_sec) * 1e3 + double(fin.tv_nsec - debut.tv_nsec) / 1e6;
        // Compté ici, le pic comprendrait la mémoire du programme de mesure, que l'enfant partage jusqu'à son
        // exec : PicMemoire le prend depuis un processus minuscule.
        mesure.picKo = usage.ru_maxrss;
        mesure.code = WIFEXITED(etat) ? WEXITSTATUS(etat) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    return mesure;
}

// Le pic de mémoire résidente de la commande, en kio, mesuré par le petit lanceur « bench_pic_memoire ».
inline long PicMemoire(const QString &lanceur, const QStringList &commande, const QString &dossierTemporaire)
{
    const QString erreurs = dossierTemporaire + QStringLiteral("/pic.txt");
    LancerProcessus(QStringList{lanceur} + commande, {}, QStringLiteral("/dev/null"), erreurs);
    FILE *f = std::fopen(erreurs.toLocal8Bit().constData(), "r");
    long pic = 0;
    if (f) {
        char ligne[64] = {};
        while (std::fgets(ligne, sizeof ligne, f))
            pic = std::atol(ligne);
        std::fclose(f);
    }
    return pic;
}

struct CommandeMesuree {
    QStringList commande;
    QStringList variables;
};

struct PaireMesuree {
    double nous = 0, eux = 0; // médianes, en millisecondes
    double rapport = 0;       // médiane des rapports paire par paire
    int codeNous = -1, codeEux = -1;
};

inline double MedianeDe(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Nous puis eux, « tours » fois, après un tour d'échauffement ; « preparer » passe avant chaque processus,
// hors du chronomètre.
inline PaireMesuree Apparier(const CommandeMesuree &nous, const CommandeMesuree &eux, int tours,
                             const std::function<void()> &preparer = {})
{
    PaireMesuree paire;
    std::vector<double> a, b, r;
    for (int i = -1; i < tours; ++i) {
        if (preparer)
            preparer();
        const MesureProcessus x = LancerProcessus(nous.commande, nous.variables);
        if (preparer)
            preparer();
        const MesureProcessus y = LancerProcessus(eux.commande, eux.variables);
        paire.codeNous = x.code;
        paire.codeEux = y.code;
        if (i < 0)
            continue;
        a.push_back(x.ms);
        b.push_back(y.ms);
        r.push_back(x.ms / std::max(y.ms, 1e-3));
    }
    paire.nous = MedianeDe(a);
    paire.eux = MedianeDe(b);
    paire.rapport = MedianeDe(r);
    return paire;
}

inline void LignePaire(const char *quoi, const PaireMesuree &p, const char *repere, double cible)
{
    std::printf("%-46s %8.2f ms | %-40s %8.2f ms | rapport %.2f (cible ≤ %.2f)%s\n", quoi, p.nous, repere,
                p.eux, p.rapport, cible, p.rapport <= cible ? "" : "  ← au-dessus");
}
