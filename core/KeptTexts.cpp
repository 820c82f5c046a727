#include "KeptTexts.h"

#include "ValueFile.h"

namespace varelo {

namespace {

// Replaces the file's content; the system's reason when that failed, else nothing.
std::optional<QString> writeValue(const QString& fileName, const QString& text)
{
    const WriteOutcome outcome = ValueFile(fileName).Write(text);
    if (outcome.Saved)
        return std::nullopt;
    return outcome.Reason;
}

// Keeps the first of several failures.
void note(std::optional<SaveFailure>& first, const char* fileName, const char* failureText,
          const std::optional<QString>& reason)
{
    if (reason && !first)
        first =
            SaveFailure{QString::fromLatin1(fileName), QString::fromLatin1(failureText), *reason};
}

const QString StayOnTopFile = QStringLiteral("StayOnTop.txt");

} // namespace

Captions LoadCaptions(CaptionReader reader)
{
    Captions captions;
    for (int number : LabelLoadOrder) {
        const LabelEntry& entry = Label(number);
        const int limit = reader == CaptionReader::Calculator ? entry.MainLimit : entry.SetupLimit;
        if (limit > 0)
            captions[LabelIndex(number)] =
                ValueFile(QString::fromLatin1(entry.FileName)).Read(limit);
    }
    return captions;
}

std::optional<SaveFailure> WriteCaptions(const Captions& captions)
{
    std::optional<SaveFailure> first;
    for (const LabelEntry& entry : LabelSet) {
        note(first, entry.FileName, entry.FailureText,
             writeValue(QString::fromLatin1(entry.FileName), captions[LabelIndex(entry.Number)]));
    }
    return first;
}

LoadedEntries LoadEntries(qsizetype maxChars)
{
    LoadedEntries loaded;
    for (std::size_t i = 0; i < SavedEntryCount; ++i) {
        const QString fileName = QString::fromLatin1(SavedValues[i].FileName);
        const LineRead line = ValueFile(fileName).ReadLine(maxChars);
        const bool whole =
            line.Result == LineRead::Outcome::Read || line.Result == LineRead::Outcome::Missing;
        loaded.Texts << (whole ? line.Text : QString());
        if (!whole && loaded.NotLoaded.isEmpty())
            loaded.NotLoaded = QStringLiteral("Entries not saved: %1 could not be loaded (%2)")
                                   .arg(fileName, line.Reason);
    }
    return loaded;
}

std::optional<SaveFailure> SaveEntriesAndResults(const QStringList& entryTexts,
                                                 const std::array<QString, 4>& resultTexts,
                                                 bool saveEntries)
{
    std::optional<SaveFailure> first;
    for (std::size_t i = 0; i < SavedValues.size(); ++i) {
        const SavedValue& value = SavedValues[i];
        if (value.ReadBack && !saveEntries)
            continue;
        const QString text =
            i < SavedEntryCount ? entryTexts.value(qsizetype(i)) : resultTexts[i - SavedEntryCount];
        note(first, value.FileName, value.FailureText,
             writeValue(QString::fromLatin1(value.FileName), text));
    }
    return first;
}

bool LoadStayOnTop()
{
    // Room for one character more than "0", so that "0 and more" does not read as "0".
    return ValueFile(StayOnTopFile).Read(3) != QLatin1String("0");
}

std::optional<QString> SaveStayOnTop(bool stayOnTop)
{
    return writeValue(StayOnTopFile, stayOnTop ? QStringLiteral("1") : QStringLiteral("0"));
}

} // namespace varelo
