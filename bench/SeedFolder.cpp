// Fills a working folder as a user's looks after the first run: every caption file with its
// default, and the seven entries of a calculation. The names come from the program's catalogues.
#include "Entries.h"
#include "LabelSet.h"
#include "ValueFile.h"

#include <QDir>
#include <array>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2 || !QDir::setCurrent(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "usage: seed_folder <existing folder>\n");
        return 2;
    }
    bool written = true;
    for (const varelo::LabelEntry& entry : varelo::LabelSet)
        written &= varelo::ValueFile(QString::fromLatin1(entry.FileName))
                       .Write(QString::fromLatin1(entry.DefaultText))
                       .ok();
    const std::array<const char*, varelo::EntryCount> entries = {"240",   "211",  "15",  "250",
                                                                 "10000", "5000", "1200"};
    for (const varelo::EntryRow& row : varelo::EntryRows)
        written &= varelo::ValueFile(QString::fromLatin1(row.fileName))
                       .Write(QString::fromLatin1(entries.at(static_cast<std::size_t>(row.entry))))
                       .ok();
    return written ? 0 : 1;
}
