#pragma once

#include "Failure.h"

#include <QString>
#include <array>

namespace varelo {

/// The twelve texts of one report block, written exactly as they stand.
struct ReportBlock
{
    QString Title;
    QString Heading;
    QString WindDirection;
    QString WindSpeed;
    QString AirSpeed;
    QString StartAltitude;
    QString TargetAltitude;
    QString DescentRate;
    QString MilesFromTarget;
    QString VerticalSpeed;
    QString AltitudeToLose;
    QString TimeOfDescent;
};

enum class ReportMode { CreateOverwrite, AddToExisting };

inline constexpr const char* ReportFileName = "TOD_Report.txt";

/// What became of a save: on failure, besides its kind, file and reason, the mode's message.
struct ReportOutcome : WriteOutcome
{
    QString Message;
};

/// The seventeen lines of one block, with LF line ends.
QString FormatReportBlock(const ReportBlock& block);

inline constexpr int SummaryLineCount = 11;

/// The lines the save window shows of the block it has just written. Their runs of dots differ
/// from the report's, and the descent-rate line repeats the vertical speed result.
std::array<QString, SummaryLineCount> SummaryLines(const ReportBlock& block);

/// Writes one block to the report file of the working directory, replacing it or adding to it,
/// while holding the folder's lock; nothing is written when another copy keeps the lock.
ReportOutcome WriteReportBlock(ReportMode mode, const ReportBlock& block);

} // namespace varelo
