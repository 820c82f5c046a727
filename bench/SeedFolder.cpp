// Fills a working folder as a user's looks after the first run: every caption file with its
// default, and the seven entries of a calculation. The names come from the program's catalogues.
#include "LabelSet.h"
#include "SavedValues.h"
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
                       .Saved;
    const std::array<const char*, 7> entries = {"240", "211", "15", "250", "10000", "5000", "1200"};
    std::size_t next = 0;
    for (const varelo::SavedValue& value : varelo::SavedValues) {
        if (value.ReadBack)
            written &= varelo::ValueFile(QString::fromLatin1(value.FileName))
                           .Write(QString::fromLatin1(entries.at(next++)))
                           .Saved;
    }
    return written ? 0 : 1;
}
