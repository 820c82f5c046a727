// A second copy of the program as far as the folder lock goes: takes the lock of the folder it
// runs in, says "held" on its standard output, and keeps the lock until its standard input
// closes.
#include "FolderLock.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    // The lock records the program's name, by which other copies see that its holder lives.
    QCoreApplication app(argc, argv);
    varelo::FolderLock lock;
    if (!lock.Take(std::chrono::milliseconds(0)))
        return 1;
    std::fputs("held", stdout);
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    return 0;
}
