#include "KeptTexts.h"

#include "OwnFiles.h"
#include "ValueFile.h"

namespace varelo {

namespace {

// Keeps the first of several failures.
void note(Outcome<>& first, const Outcome<>& written)
{
    if (first && !written)
        first = written;
}

Outcome<> writeValue(const char* fileName, const QString& text)
{
    return ValueFile(QString::fromLatin1(fileName)).Write(text);
}

} // namespace

Captions LoadCaptions(CaptionReader reader)
{
    Captions captions;
    for (const Caption caption : LabelLoadOrder) {
        const LabelEntry& entry = Label(caption);
        const int limit = reader == CaptionReader::Calculator ? entry.MainLimit : entry.SetupLimit;
        if (limit > 0)
            captions[caption] = ValueFile(QString::fromLatin1(entry.FileName)).Read(limit);
    }
    return captions;
}

Outcome<> WriteCaptions(const Captions& captions)
{
    Outcome<> first;
    for (const LabelEntry& entry : LabelSet)
        note(first, writeValue(entry.FileName, captions[entry.caption]));
    return first;
}

LoadedEntries LoadEntries(qsizetype maxChars)
{
    LoadedEntries loaded;
    for (const EntryRow& row : EntryRows) {
        const Outcome<QString> line =
            ValueFile(QString::fromLatin1(row.fileName)).ReadLine(maxChars);
        if (line)
            loaded.texts[row.entry] = *line;
        else if (line.fault().kind != FailureKind::Missing)
            note(loaded.whole, line.fault());
    }
    return loaded;
}

Outcome<> SaveEntriesAndResults(const EntryTexts& entries, const ResultTexts& results,
                                bool saveEntries)
{
    Outcome<> first;
    for (const EntryRow& row : EntryRows) {
        if (saveEntries)
            note(first, writeValue(row.fileName, entries[row.entry]));
    }
    for (const ResultRow& row : ResultRows)
        note(first, writeValue(row.fileName, results[row.result]));
    return first;
}

bool LoadStayOnTop()
{
    // Room for one character more than "0", so that "0 and more" does not read as "0".
    return ValueFile(QString::fromLatin1(StayOnTopFileName)).Read(3) != QLatin1String("0");
}

Outcome<> SaveStayOnTop(bool stayOnTop)
{
    return writeValue(StayOnTopFileName, stayOnTop ? QStringLiteral("1") : QStringLiteral("0"));
}

bool LoadPauseAtTopOfDescent()
{
    // Room for one character more than "1", so that "1 and more" does not read as "1".
    return ValueFile(QString::fromLatin1(PauseAtTopOfDescentFileName)).Read(3) ==
           QLatin1String("1");
}

Outcome<> SavePauseAtTopOfDescent(bool pause)
{
    return writeValue(PauseAtTopOfDescentFileName,
                      pause ? QStringLiteral("1") : QStringLiteral("0"));
}

} // namespace varelo
