#pragma once

#include "Entries.h"
#include "Failure.h"

#include <QString>
#include <array>

namespace varelo {

/// One block of the report: its title and the entries and results as they stand, written
/// exactly so.
struct ReportBlock
{
    QString title;
    EntryTexts entries;
    ResultTexts results;
};

enum class ReportMode { CreateOverwrite, AddToExisting };

inline constexpr const char* ReportFileName = "TOD_Report.txt";

/// The seventeen lines of one block, with LF line ends.
QString FormatReportBlock(const ReportBlock& block);

inline constexpr std::size_t SummaryLineCount = EntryCount + ResultCount;

/// The lines the save window shows of the block it has just written: one for each entry in
/// field order, then one for each result. Their runs of dots differ from the report's, and the
/// descent-rate line shows the vertical speed result.
std::array<QString, SummaryLineCount> SummaryLines(const ReportBlock& block);

/// Writes one block to the report file of the working directory, replacing it or adding to it,
/// while holding the folder's lock; nothing is written when another copy keeps the lock.
Outcome<> WriteReportBlock(ReportMode mode, const ReportBlock& block);

/// What the save window says when the block was not written, before the reason.
QString ReportFailureText(ReportMode mode);

} // namespace varelo
