// Le repère du démarrage : un programme Qt Core qui ne fait que créer son application et dire sa version.
#include <QCoreApplication>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    std::printf("programme nu 1.0\n");
    return 0;
}
