#include "KeptTexts.h"

#include "OwnFiles.h"
#include "ValueFile.h"

namespace varelo {

namespace {

// More than any setting's file holds, five levels of winds included.
constexpr qsizetype PlanOptionMaxChars = 1000;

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

PlanOptionsRead LoadPlanOptions()
{
    PlanOptionTexts texts;
    QStringList unread;
    for (std::size_t i = 0; i < PlanOptionFiles.size(); ++i) {
        // A figure is the file's first line, as every value file holds it; the winds are a table.
        const ValueFile file(QString::fromLatin1(PlanOptionFiles[i].FileName));
        const Outcome<QString> read = PlanOptionFiles[i].Option == PlanOption::Winds
                                          ? file.ReadLines(PlanOptionMaxChars)
                                          : file.ReadLine(PlanOptionMaxChars);
        if (read)
            texts[i] = *read;
        else if (read.fault().kind != FailureKind::Missing)
            unread << OptionNote(PlanOptionFiles[i].Option, read.fault().reason);
    }
    PlanOptionsRead options = ReadPlanOptions(texts);
    options.Notes = unread + options.Notes;
    return options;
}

Outcome<> SavePlanOptions(const PlanOptions& options)
{
    const PlanOptionTexts texts = PlanOptionTextsOf(options);
    Outcome<> first;
    for (std::size_t i = 0; i < PlanOptionFiles.size(); ++i)
        note(first, writeValue(PlanOptionFiles[i].FileName, texts[i].value_or(QString())));
    return first;
}

} // namespace varelo
