#pragma once

#include "DescentRule.h"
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
    /// What the descent as flown is planned by: the calculator's desired rate (the default), or
    /// a path angle whose rate follows the ground speed. The calculator's model always takes the
    /// desired rate, as the calculator does.
    DescentBasis basis = DescentBasis::Rate;
    double pathAngleDeg = 3.0;
    /// With the rate: a second rate below the speed limit's altitude; none: the desired rate
    /// all the way down.
    std::optional<double> rateBelowLimitFpm;

    bool operator==(const PlanOptions&) const;
};

/// The settings kept between runs, one file each.
enum class PlanOption {
    Mach,
    Speed,
    SpeedLimit,
    SpeedLimitAltitude,
    IsaDeviation,
    Winds,
    Model,
    Basis,
    PathAngle,
    RateBelowLimit,
};

struct PlanOptionFile
{
    PlanOption Option;
    const char* FileName;
};

inline constexpr std::array<PlanOptionFile, 10> PlanOptionFiles = {{
    {PlanOption::Mach, "PlanMach.txt"},
    {PlanOption::Speed, "PlanSpeed.txt"},
    {PlanOption::SpeedLimit, "PlanSpeedLimit.txt"},
    {PlanOption::SpeedLimitAltitude, "PlanSpeedLimitAltitude.txt"},
    {PlanOption::IsaDeviation, "PlanIsaDeviation.txt"},
    {PlanOption::Winds, "PlanWinds.txt"},
    {PlanOption::Model, "PlanModel.txt"},
    {PlanOption::Basis, "PlanBasis.txt"},
    {PlanOption::PathAngle, "PlanPathAngle.txt"},
    {PlanOption::RateBelowLimit, "PlanRateBelowLimit.txt"},
}};

/// The file a setting is kept in.
QString optionFileName(PlanOption option);

/// The values a setting accepts, with the words that name it.
struct ValueRange
{
    const char* Name;
    double Lowest;
    double Highest;
    const char* Unit; // after the figure, "" for none
};

// The names as the planner shows them, in the user's language where a translation has them.
// clang-format off
inline constexpr ValueRange MachRange{
    QT_TRANSLATE_NOOP("varelo::ValueRange", "Descent Mach"),         0.1,   0.99,  ""};
inline constexpr ValueRange SpeedRange{
    QT_TRANSLATE_NOOP("varelo::ValueRange", "Descent IAS"),          40,    450,   " kt"};
inline constexpr ValueRange SpeedLimitRange{
    QT_TRANSLATE_NOOP("varelo::ValueRange", "Speed limit"),          100,   450,   " kt"};
inline constexpr ValueRange SpeedLimitAltitudeRange{
    QT_TRANSLATE_NOOP("varelo::ValueRange", "Speed limit altitude"), 0,     60000, " ft"};
inline constexpr ValueRange IsaDeviationRange{
    QT_TRANSLATE_NOOP("varelo::ValueRange", "ISA deviation"),        -50,   50,    " \u00B0C"};
inline constexpr ValueRange WindAltitudeRange{
    QT_TRANSLATE_NOOP("varelo::ValueRange", "Wind altitude"),        -2000, 60000, " ft"};
inline constexpr ValueRange WindDirectionRange{
    QT_TRANSLATE_NOOP("varelo::ValueRange", "Wind direction"),       0,     360,   "\u00B0"};
inline constexpr ValueRange WindSpeedRange{
    QT_TRANSLATE_NOOP("varelo::ValueRange", "Wind speed"),           0,     300,   " kt"};
inline constexpr ValueRange PathAngleRange{
    QT_TRANSLATE_NOOP("varelo::ValueRange", "Path angle"),           1,     10,    "\u00B0"};
inline constexpr ValueRange RateBelowLimitRange{
    QT_TRANSLATE_NOOP("varelo::ValueRange", "Rate below the limit"), 100,   10000, " fpm"};
// clang-format on
inline constexpr int MostWindLevels = 5;

inline constexpr const char* ScheduleText = "Schedule";
inline constexpr const char* ConstantText = "Constant";
inline constexpr const char* RateBasisText = "Rate";
inline constexpr const char* AngleBasisText = "Angle";

/// A setting's figure as its field and its file show it: no more decimals than it has, "0.78",
/// "10000".
QString OptionFigure(double value, QChar decimalSeparator);

/// Empty when the value is within the range, otherwise the refusal in words:
/// "Descent Mach 1.2 is out of range (0.1 to 0.99)".
QString RangeProblem(const ValueRange& range, double value, QChar decimalSeparator);

/// Empty when every setting is within its range and the winds are at most five levels at
/// rising altitudes; otherwise the first problem in words.
QString OptionsProblem(const PlanOptions& options, QChar decimalSeparator);

/// The same for one setting alone: empty when its value in the options may be kept.
QString optionProblem(PlanOption option, const PlanOptions& options, QChar decimalSeparator);

/// Whether the two options hold the same value of the setting.
bool sameOption(PlanOption option, const PlanOptions& a, const PlanOptions& b);

/// Puts the setting's value from `from` into `to`, leaving the others.
void copyOption(PlanOption option, const PlanOptions& from, PlanOptions& to);

/// The figure of a setting that is one number (Mach, the speeds, the limit's altitude, the ISA
/// deviation, the path angle, the rate below the limit); none for the others, and for an optional
/// one that is not set.
std::optional<double> optionFigure(PlanOption option, const PlanOptions& options);

/// Sets a one-number setting to the figure; no figure is the setting's default (no Mach, the
/// calculator's speed, no second rate, or the default figure).
void setOptionFigure(PlanOption option, PlanOptions& options, std::optional<double> figure);

/// The text kept in the setting's file, figures with '.': an empty text for no Mach, no descent
/// IAS, no second rate or no winds table.
QString optionText(PlanOption option, const PlanOptions& options);

/// Reads a setting's kept text into the options: a blank text is the default; a text that does
/// not parse, or a value out of range, leaves the options as they were and gives the problem in
/// words.
QString readOption(PlanOption option, const QString& text, PlanOptions& options);

/// Two wind levels at one altitude, in words: "duplicate wind altitude: two winds at 5000 ft".
QString duplicateWindsProblem(double altitudeFt, QChar decimalSeparator);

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

/// The texts to keep for the options, each as optionText gives it.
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
