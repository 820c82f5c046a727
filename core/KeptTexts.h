#pragma once

#include "LabelSet.h"
#include "SavedValues.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace varelo {

/// Loading and saving the texts kept in files between runs: the 21 captions, which the
/// calculator and the Setup window both read and the Setup window writes, and the calculator's
/// entries and results. Texts in, texts out, in catalogue order; which control shows a text is
/// the window's affair.

/// The window that reads the captions: each has its own read limits.
enum class CaptionReader { Calculator, Setup };

using Captions = std::array<QString, LabelCount>;

/// The captions in catalogue order, the files read in LabelLoadOrder with the reader's limits.
/// A caption the reader does not read, or whose file cannot be read, is the empty text.
Captions LoadCaptions(CaptionReader reader);

/// The first file of a save that could not be written, and the system's reason.
struct SaveFailure
{
    QString FileName;
    QString FailureText; // the catalogue's text for the file
    QString Reason;
};

/// Writes the 21 captions, each to its file, in catalogue order; a failure does not stop the
/// files after it. The first failure, if any.
std::optional<SaveFailure> WriteCaptions(const Captions& captions);

/// The seven entries as start-up finds them.
struct LoadedEntries
{
    QStringList Texts; // in the order of the calculator's fields, empty where not loaded
    /// Why the entries must not be saved over their files, or the empty text. An entry comes
    /// back whole or not at all: a cut-off entry would silently change the user's figures, and
    /// saving the field would then destroy the rest of it.
    QString NotLoaded;
};

/// Reads the seven entry files, each up to `maxChars` characters, all of them before the
/// caller sets any field. A missing file is an empty entry.
LoadedEntries LoadEntries(qsizetype maxChars);

/// Writes the entries and the result texts, in the catalogue's order, each to its file; a
/// failure does not stop the files after it. With `saveEntries` false only the results are
/// written. The first failure, if any.
std::optional<SaveFailure> SaveEntriesAndResults(const QStringList& entryTexts,
                                                 const std::array<QString, 4>& resultTexts,
                                                 bool saveEntries);

/// Whether the calculator and the save window stay in front of other programs, as kept in
/// StayOnTop.txt: "0" turns it off; any other text, or no file, keeps it on.
bool LoadStayOnTop();
/// Keeps the choice as "1" or "0"; the system's reason when the file could not be written.
std::optional<QString> SaveStayOnTop(bool stayOnTop);

// The planner's settings are kept by PlanSettingsStore, one file at a time.

} // namespace varelo
