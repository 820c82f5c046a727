#pragma once

#include "FlownDescent.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace varelo {

/// Which descent the planner answers with.
enum class PlanModel {
    Schedule, // as flown: the speed schedule, the atmosphere and the winds aloft
    Constant, // as the calculator: the start altitude's ground speed all the way down
};

/// The planner's own settings, beside the calculator's entries.
struct PlanOptions
{
    std::optional<double> Mach;    // none: the indicated air speed from the top
    std::optional<double> SpeedKt; // none: the calculator's air speed
    double SpeedLimitKt = 250;
    double SpeedLimitAltitudeFt = 10000;
    double IsaDeviationC = 0;
    std::vector<WindLevel> Winds; // lowest first; none: the calculator's wind at every altitude
    PlanModel Model = PlanModel::Schedule;

    bool operator==(const PlanOptions&) const;
};

/// The settings kept between runs, one file each.
enum class PlanOption { Mach, Speed, SpeedLimit, SpeedLimitAltitude, IsaDeviation, Winds, Model };

struct PlanOptionFile
{
    PlanOption Option;
    const char* FileName;
};

inline constexpr std::array<PlanOptionFile, 7> PlanOptionFiles = {{
    {PlanOption::Mach, "PlanMach.txt"},
    {PlanOption::Speed, "PlanSpeed.txt"},
    {PlanOption::SpeedLimit, "PlanSpeedLimit.txt"},
    {PlanOption::SpeedLimitAltitude, "PlanSpeedLimitAltitude.txt"},
    {PlanOption::IsaDeviation, "PlanIsaDeviation.txt"},
    {PlanOption::Winds, "PlanWinds.txt"},
    {PlanOption::Model, "PlanModel.txt"},
}};

/// The values a setting accepts, with the words that name it.
struct ValueRange
{
    const char* Name;
    double Lowest;
    double Highest;
    const char* Unit; // after the figure, "" for none
};

// clang-format off
inline constexpr ValueRange MachRange               {"Descent Mach",          0.1,   0.99,  ""};
inline constexpr ValueRange SpeedRange              {"Descent IAS",           40,    450,   " kt"};
inline constexpr ValueRange SpeedLimitRange         {"Speed limit",           100,   450,   " kt"};
inline constexpr ValueRange SpeedLimitAltitudeRange {"Speed limit altitude",  0,     60000, " ft"};
inline constexpr ValueRange IsaDeviationRange       {"ISA deviation",         -50,   50,    " \u00B0C"};
inline constexpr ValueRange WindAltitudeRange       {"Wind altitude",         -2000, 60000, " ft"};
inline constexpr ValueRange WindDirectionRange      {"Wind direction",        0,     360,   "\u00B0"};
inline constexpr ValueRange WindSpeedRange          {"Wind speed",            0,     300,   " kt"};
// clang-format on
inline constexpr int MostWindLevels = 5;

inline constexpr const char* ScheduleText = "Schedule";
inline constexpr const char* ConstantText = "Constant";

/// A setting's figure as its field and its file show it: no more decimals than it has, "0.78",
/// "10000".
QString OptionFigure(double value, QChar decimalSeparator);

/// Empty when the value is within the range, otherwise the refusal in words:
/// "Descent Mach 1.2 is out of range (0.1 to 0.99)".
QString RangeProblem(const ValueRange& range, double value, QChar decimalSeparator);

/// Empty when every setting is within its range and the winds are at most five levels at
/// rising altitudes; otherwise the first problem in words.
QString OptionsProblem(const PlanOptions& options, QChar decimalSeparator);

/// The kept files' texts by option (PlanOptionFiles' order); no text for a missing file.
using PlanOptionTexts = std::array<std::optional<QString>, PlanOptionFiles.size()>;

struct PlanOptionsRead
{
    PlanOptions Options;
    QStringList Notes; // one per file that did not parse, naming it; its default was taken
};

/// A note on a kept file whose default was taken instead: "PlanMach.txt: <problem>; the
/// default is used".
QString OptionNote(PlanOption option, const QString& problem);

/// The options from the kept texts: a missing or blank text is the default; a text that does
/// not parse, or a value out of range, is the default and a note.
PlanOptionsRead ReadPlanOptions(const PlanOptionTexts& texts);

/// The texts to keep for the options, figures with '.' whatever the user's separator: an empty
/// text for no Mach, no descent IAS or no winds table.
PlanOptionTexts PlanOptionTextsOf(const PlanOptions& options);

/// A winds-aloft table's text, one level a line: "altitude direction speed", single spaces.
/// Up to five levels at different altitudes; the levels come back lowest first.
struct WindsRead
{
    std::vector<WindLevel> Winds;
    QString Problem; // empty when the text is a table
};
WindsRead ReadWinds(const QString& text);
QString WindsText(const std::vector<WindLevel>& winds);

} // namespace varelo
