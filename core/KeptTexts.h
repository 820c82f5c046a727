#pragma once

#include "ByKey.h"
#include "Entries.h"
#include "Failure.h"
#include "LabelSet.h"

#include <QString>

namespace varelo {

/// Loading and saving the texts kept in files between runs: the 21 captions, which the
/// calculator and the Setup window both read and the Setup window writes, the calculator's
/// entries and results, Stay on Top and the planner's settings. Which control shows a text is
/// the window's affair.

/// The window that reads the captions: each has its own read limits.
enum class CaptionReader { Calculator, Setup };

using Captions = ByKey<Caption, QString, LabelCount>;

/// The captions, the files read in LabelLoadOrder with the reader's limits. A caption the
/// reader does not read, or whose file cannot be read, is the empty text.
Captions LoadCaptions(CaptionReader reader);

/// Writes the 21 captions, each to its file, in catalogue order; a failure does not stop the
/// files after it. The first failure, if any.
Outcome<> WriteCaptions(const Captions& captions);

/// The seven entries as start-up finds them.
struct LoadedEntries
{
    EntryTexts texts; // empty where not loaded
    /// Whether every entry came back whole, else the first file that did not and why. An entry
    /// comes back whole or not at all: a cut-off entry would silently change the user's
    /// figures, and saving the field would then destroy the rest of it.
    Outcome<> whole;
};

/// Reads the seven entry files, each up to `maxChars` characters, all of them before the
/// caller sets any field. A missing file is an empty entry.
LoadedEntries LoadEntries(qsizetype maxChars);

/// Writes the entries and the result texts, in the catalogue's order, each to its file; a
/// failure does not stop the files after it. With `saveEntries` false only the results are
/// written. The first failure, if any.
Outcome<> SaveEntriesAndResults(const EntryTexts& entries, const ResultTexts& results,
                                bool saveEntries);

/// Whether the calculator and the save window stay in front of other programs, as kept in
/// StayOnTop.txt: "0" turns it off; any other text, or no file, keeps it on.
bool LoadStayOnTop();
/// Keeps the choice as "1" or "0".
Outcome<> SaveStayOnTop(bool stayOnTop);

/// Whether the simulator is paused as the descent followed live reaches the top of descent, as
/// kept in PauseAtTopOfDescent.txt: only "1" turns it on; any other text, or no file, leaves it
/// off, since it acts on the simulator.
bool LoadPauseAtTopOfDescent();
/// Keeps the choice as "1" or "0".
Outcome<> SavePauseAtTopOfDescent(bool pause);

// The planner's settings are kept by PlanSettingsStore, one file at a time.

} // namespace varelo
