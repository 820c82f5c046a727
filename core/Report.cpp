#include "Report.h"

#include "FolderLock.h"
#include "ValueFile.h"

#include <array>

namespace varelo {

namespace {

struct ReportLine
{
    const char* Label;
    QString ReportBlock::*Text; // nullptr: a line of its own label only
    const char* Unit;
    int LineEnds;
};

// Labels and units as the report has always had them: "wind Direction" and "Altitude to Loose"
// are spelled so in every report users keep, and must stay so.
// clang-format off
constexpr std::array<ReportLine, 13> Lines = {{
    {"   ",                    &ReportBlock::Title,           "",                   2},
    {"Heading............ ",   &ReportBlock::Heading,         " Deg",               1},
    {"wind Direction..... ",   &ReportBlock::WindDirection,   " Deg",               1},
    {"Wind Speed......... ",   &ReportBlock::WindSpeed,       " Kts",               1},
    {"IAS................ ",   &ReportBlock::AirSpeed,        " Kts",               1},
    {"TOD................ ",   &ReportBlock::StartAltitude,   " Ft.",               1},
    {"Target Altitude.... ",   &ReportBlock::TargetAltitude,  " Ft.",               1},
    {"Descent Rate....... ",   &ReportBlock::DescentRate,     " Ft. Per Min.",      2},
    {"Calculations:",          nullptr,                       "",                   1},
    {"Varelo...... ",          &ReportBlock::MilesFromTarget, " Miles From Target", 1},
    {"Rate of Descent.... ",   &ReportBlock::VerticalSpeed,   " Ft. Per Min.",      1},
    {"Altitude to Loose.. ",   &ReportBlock::AltitudeToLose,  " Ft.",               1},
    {"Time of Descent.... ",   &ReportBlock::TimeOfDescent,   " Minutes",           1},
}};
// clang-format on

constexpr int RuleLength = 51;

struct SummaryLine
{
    const char* Before;
    QString ReportBlock::*Text;
    const char* After;
};

// clang-format off
constexpr std::array<SummaryLine, SummaryLineCount> Summary = {{
    {"Heading......................... ",    &ReportBlock::Heading,         " Deg"},
    {"Wind Direction................ ",      &ReportBlock::WindDirection,   " Deg"},
    {"Wind Speed.................... ",      &ReportBlock::WindSpeed,       " Kts"},
    {"IAS................................ ", &ReportBlock::AirSpeed,        " Kts"},
    {"TOD............................... ",  &ReportBlock::StartAltitude,   " Ft."},
    {"Target Altitude................. ",    &ReportBlock::TargetAltitude,  " Ft."},
    {"Descent Rate.................... ",   &ReportBlock::VerticalSpeed,   " Ft. Per Min."},
    {"Varelo........  ",                     &ReportBlock::MilesFromTarget, "  Miles From Target"},
    {"Rate of Descent................. ",    &ReportBlock::VerticalSpeed,   " Ft. Per Min."},
    {"Altitude to Loose............... ",    &ReportBlock::AltitudeToLose,  " Ft."},
    {"Time of Descent................ ",     &ReportBlock::TimeOfDescent,   " Minutes"},
}};
// clang-format on

QString failureMessage(ReportMode mode)
{
    return mode == ReportMode::CreateOverwrite ? QStringLiteral("Could Not Find Write.txt File")
                                               : QStringLiteral("Could Not Find Write.txt");
}

} // namespace

QString FormatReportBlock(const ReportBlock& block)
{
    QString text;
    for (const ReportLine& line : Lines) {
        text += QLatin1String(line.Label);
        if (line.Text)
            text += block.*line.Text;
        text += QLatin1String(line.Unit);
        text += QString(line.LineEnds, QLatin1Char('\n'));
    }
    text += QString(RuleLength, QLatin1Char('-')) + QStringLiteral("\n\n");
    return text;
}

std::array<QString, SummaryLineCount> SummaryLines(const ReportBlock& block)
{
    std::array<QString, SummaryLineCount> lines;
    for (std::size_t i = 0; i < Summary.size(); ++i)
        lines[i] = QLatin1String(Summary[i].Before) + block.*Summary[i].Text +
                   QLatin1String(Summary[i].After);
    return lines;
}

ReportOutcome WriteReportBlock(ReportMode mode, const ReportBlock& block)
{
    // Another copy's save finishes first: a replace must not land after its added block.
    FolderLock lock;
    if (!lock.Take(FolderLock::SaveWait))
        return {lock.Refusal(), failureMessage(mode)};
    const WriteOutcome written =
        WriteTextFile(QString::fromLatin1(ReportFileName), FormatReportBlock(block),
                      mode == ReportMode::CreateOverwrite ? WriteMode::Replace : WriteMode::Append);
    return {written, written.Saved ? QString() : failureMessage(mode)};
}

} // namespace varelo
