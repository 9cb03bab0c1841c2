// Le pic de mémoire résidente d'une commande, lancée depuis un processus minuscule : compté depuis le
// programme de mesure lui-même, il comprendrait la mémoire de ce dernier, que l'enfant partage jusqu'à son
// exec. Appel : bench_pic_memoire COMMANDE [ARGUMENTS…] ; écrit le pic en kio sur la sortie d'erreur.
#include <cstdio>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char *argv[])
{
    if (argc < 2)
        return 2;
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    int etat = 0;
    rusage usage{};
    if (pid < 0 || wait4(pid, &etat, 0, &usage) < 0)
        return 2;
    std::fprintf(stderr, "%ld\n", usage.ru_maxrss);
    return WIFEXITED(etat) ? WEXITSTATUS(etat) : 2;
}
