#include "PlanOptions.h"

#include "NumberText.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace varelo {

// These texts in the user's language (the program's translations).
struct OptionWords
{
    Q_DECLARE_TR_FUNCTIONS(OptionWords)
};

namespace {

constexpr QChar FileSeparator = QLatin1Char('.');

// A kept figure, either separator; the problem in words when it is no figure or out of range.
TypedNumber readFigure(const QString& text, const ValueRange& range)
{
    TypedNumber read = ReadTypedNumber(text, FileSeparator);
    if (read.Value) {
        read.Problem = RangeProblem(range, *read.Value, FileSeparator);
        if (!read.Problem.isEmpty())
            read.Value.reset();
    }
    return read;
}

// A setting that is one figure, and where the options hold it: an optional one (none has a
// meaning of its own) or a plain one with a default.
struct FigureSetting
{
    PlanOption Option;
    const ValueRange* Range;
    std::optional<double> PlanOptions::*Optional;
    double PlanOptions::*Plain;
};

constexpr std::array<FigureSetting, 7> FigureSettings = {{
    {PlanOption::Mach, &MachRange, &PlanOptions::Mach, nullptr},
    {PlanOption::Speed, &SpeedRange, &PlanOptions::SpeedKt, nullptr},
    {PlanOption::SpeedLimit, &SpeedLimitRange, nullptr, &PlanOptions::SpeedLimitKt},
    {PlanOption::SpeedLimitAltitude, &SpeedLimitAltitudeRange, nullptr,
     &PlanOptions::SpeedLimitAltitudeFt},
    {PlanOption::IsaDeviation, &IsaDeviationRange, nullptr, &PlanOptions::IsaDeviationC},
    {PlanOption::PathAngle, &PathAngleRange, nullptr, &PlanOptions::pathAngleDeg},
    {PlanOption::RateBelowLimit, &RateBelowLimitRange, &PlanOptions::rateBelowLimitFpm, nullptr},
}};

const FigureSetting* figureSetting(PlanOption option)
{
    const auto found = std::find_if(FigureSettings.begin(), FigureSettings.end(),
                                    [&](const FigureSetting& s) { return s.Option == option; });
    return found == FigureSettings.end() ? nullptr : &*found;
}

bool sameWinds(const std::vector<WindLevel>& a, const std::vector<WindLevel>& b)
{
    return std::equal(
        a.begin(), a.end(), b.begin(), b.end(), [](const WindLevel& x, const WindLevel& y) {
            return x.AltitudeFt == y.AltitudeFt && x.FromDeg == y.FromDeg && x.SpeedKt == y.SpeedKt;
        });
}

QString windsProblem(const std::vector<WindLevel>& winds, QChar decimalSeparator)
{
    if (winds.size() > size_t(MostWindLevels))
        return OptionWords::tr("more than %1 wind levels").arg(MostWindLevels);
    for (size_t i = 0; i < winds.size(); ++i) {
        for (const QString& problem :
             {RangeProblem(WindAltitudeRange, winds[i].AltitudeFt, decimalSeparator),
              RangeProblem(WindDirectionRange, winds[i].FromDeg, decimalSeparator),
              RangeProblem(WindSpeedRange, winds[i].SpeedKt, decimalSeparator)}) {
            if (!problem.isEmpty())
                return problem;
        }
        if (i > 0 && winds[i - 1].AltitudeFt == winds[i].AltitudeFt)
            return duplicateWindsProblem(winds[i].AltitudeFt, decimalSeparator);
        if (i > 0 && !(winds[i - 1].AltitudeFt < winds[i].AltitudeFt))
            return OptionWords::tr("the wind levels are not at rising altitudes");
    }
    return {};
}

// The two words a setting of two choices is kept as, the first its default.
struct Choice
{
    const char* First;
    const char* Second;
};

QString readChoice(const QString& text, const Choice& words, bool& second)
{
    const QString word = text.trimmed();
    if (word == QLatin1String(words.Second)) {
        second = true;
        return {};
    }
    if (word == QLatin1String(words.First)) {
        second = false;
        return {};
    }
    return OptionWords::tr("'%1' is neither %2 nor %3")
        .arg(text, QLatin1String(words.First), QLatin1String(words.Second));
}

constexpr Choice ModelWords{ScheduleText, ConstantText};
constexpr Choice BasisWords{RateBasisText, AngleBasisText};

} // namespace

QString OptionFigure(double value, QChar decimalSeparator)
{
    QString text = QString::number(value, 'g', 12);
    text.replace(QLatin1Char('.'), decimalSeparator);
    return text;
}

QString optionFileName(PlanOption option)
{
    return QString::fromLatin1(PlanOptionFiles[size_t(option)].FileName);
}

bool PlanOptions::operator==(const PlanOptions& o) const
{
    return std::all_of(PlanOptionFiles.begin(), PlanOptionFiles.end(),
                       [&](const PlanOptionFile& f) { return sameOption(f.Option, *this, o); });
}

QString RangeProblem(const ValueRange& range, double value, QChar decimalSeparator)
{
    if (value >= range.Lowest && value <= range.Highest)
        return QString();
    const QString unit = QString::fromUtf8(range.Unit);
    return OptionWords::tr("%1 %2%3 is out of range (%4 to %5%3)")
        .arg(QCoreApplication::translate("varelo::ValueRange", range.Name),
             OptionFigure(value, decimalSeparator), unit,
             OptionFigure(range.Lowest, decimalSeparator),
             OptionFigure(range.Highest, decimalSeparator));
}

QString duplicateWindsProblem(double altitudeFt, QChar decimalSeparator)
{
    return OptionWords::tr("duplicate wind altitude: two winds at %1 ft")
        .arg(OptionFigure(altitudeFt, decimalSeparator));
}

QString optionProblem(PlanOption option, const PlanOptions& options, QChar decimalSeparator)
{
    if (option == PlanOption::Winds)
        return windsProblem(options.Winds, decimalSeparator);
    const FigureSetting* figure = figureSetting(option);
    const std::optional<double> value = optionFigure(option, options);
    if (!figure || !value)
        return {};
    return RangeProblem(*figure->Range, *value, decimalSeparator);
}

QString OptionsProblem(const PlanOptions& o, QChar decimalSeparator)
{
    for (const PlanOptionFile& f : PlanOptionFiles) {
        QString problem = optionProblem(f.Option, o, decimalSeparator);
        if (!problem.isEmpty())
            return problem;
    }
    return {};
}

std::optional<double> optionFigure(PlanOption option, const PlanOptions& options)
{
    const FigureSetting* figure = figureSetting(option);
    if (!figure)
        return std::nullopt;
    return figure->Optional ? options.*figure->Optional
                            : std::optional<double>(options.*figure->Plain);
}

void setOptionFigure(PlanOption option, PlanOptions& options, std::optional<double> figure)
{
    const FigureSetting* setting = figureSetting(option);
    if (!setting)
        return;
    if (setting->Optional)
        options.*setting->Optional = figure;
    else
        options.*setting->Plain = figure.value_or(PlanOptions{}.*setting->Plain);
}

bool sameOption(PlanOption option, const PlanOptions& a, const PlanOptions& b)
{
    switch (option) {
    case PlanOption::Winds:
        return sameWinds(a.Winds, b.Winds);
    case PlanOption::Model:
        return a.Model == b.Model;
    case PlanOption::Basis:
        return a.basis == b.basis;
    default:
        return optionFigure(option, a) == optionFigure(option, b);
    }
}

void copyOption(PlanOption option, const PlanOptions& from, PlanOptions& to)
{
    switch (option) {
    case PlanOption::Winds:
        to.Winds = from.Winds;
        break;
    case PlanOption::Model:
        to.Model = from.Model;
        break;
    case PlanOption::Basis:
        to.basis = from.basis;
        break;
    default:
        setOptionFigure(option, to, optionFigure(option, from));
        break;
    }
}

QString optionText(PlanOption option, const PlanOptions& options)
{
    switch (option) {
    case PlanOption::Winds:
        return WindsText(options.Winds);
    case PlanOption::Model:
        return QLatin1String(options.Model == PlanModel::Constant ? ConstantText : ScheduleText);
    case PlanOption::Basis:
        return QLatin1String(options.basis == DescentBasis::Angle ? AngleBasisText : RateBasisText);
    default: {
        const std::optional<double> figure = optionFigure(option, options);
        return figure ? OptionFigure(*figure, FileSeparator) : QString();
    }
    }
}

QString readOption(PlanOption option, const QString& text, PlanOptions& options)
{
    if (text.trimmed().isEmpty()) {
        copyOption(option, PlanOptions{}, options);
        return {};
    }
    switch (option) {
    case PlanOption::Winds: {
        WindsRead read = ReadWinds(text);
        if (read.Problem.isEmpty())
            options.Winds = std::move(read.Winds);
        return read.Problem;
    }
    case PlanOption::Model: {
        bool constant = options.Model == PlanModel::Constant;
        QString problem = readChoice(text, ModelWords, constant);
        options.Model = constant ? PlanModel::Constant : PlanModel::Schedule;
        return problem;
    }
    case PlanOption::Basis: {
        bool angle = options.basis == DescentBasis::Angle;
        QString problem = readChoice(text, BasisWords, angle);
        options.basis = angle ? DescentBasis::Angle : DescentBasis::Rate;
        return problem;
    }
    default: {
        const TypedNumber read = readFigure(text, *figureSetting(option)->Range);
        if (read.Value)
            setOptionFigure(option, options, read.Value);
        return read.Problem;
    }
    }
}

WindsRead ReadWinds(const QString& text)
{
    WindsRead read;
    QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\n")));
    while (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    if (lines.size() > MostWindLevels) {
        read.Problem = OptionWords::tr("more than %1 wind levels").arg(MostWindLevels);
        return read;
    }
    for (const QString& line : std::as_const(lines)) {
        const QStringList fields = line.split(QLatin1Char(' '));
        if (fields.size() != 3) {
            read.Problem = OptionWords::tr("'%1' is not \"altitude direction speed\"").arg(line);
            read.Winds.clear();
            return read;
        }
        std::array<double, 3> values{};
        const std::array<const ValueRange*, 3> ranges = {&WindAltitudeRange, &WindDirectionRange,
                                                         &WindSpeedRange};
        for (size_t i = 0; i < values.size(); ++i) {
            const TypedNumber figureRead = readFigure(fields[qsizetype(i)], *ranges[i]);
            if (!figureRead.Value) {
                read.Problem =
                    figureRead.Problem.isEmpty()
                        ? OptionWords::tr("'%1' is not \"altitude direction speed\"").arg(line)
                        : figureRead.Problem;
                read.Winds.clear();
                return read;
            }
            values[i] = *figureRead.Value;
        }
        read.Winds.push_back({values[0], values[1], values[2]});
    }
    std::sort(read.Winds.begin(), read.Winds.end(),
              [](const WindLevel& a, const WindLevel& b) { return a.AltitudeFt < b.AltitudeFt; });
    const auto twice = std::adjacent_find(
        read.Winds.begin(), read.Winds.end(),
        [](const WindLevel& a, const WindLevel& b) { return a.AltitudeFt == b.AltitudeFt; });
    if (twice != read.Winds.end()) {
        read.Problem = duplicateWindsProblem(twice->AltitudeFt, FileSeparator);
        read.Winds.clear();
    }
    return read;
}

QString WindsText(const std::vector<WindLevel>& winds)
{
    QStringList lines;
    for (const WindLevel& w : winds)
        lines << QStringLiteral("%1 %2 %3")
                     .arg(OptionFigure(w.AltitudeFt, FileSeparator),
                          OptionFigure(w.FromDeg, FileSeparator),
                          OptionFigure(w.SpeedKt, FileSeparator));
    return lines.join(QLatin1Char('\n'));
}

QString OptionNote(PlanOption option, const QString& problem)
{
    return OptionWords::tr("%1: %2; the default is used").arg(optionFileName(option), problem);
}

PlanOptionsRead ReadPlanOptions(const PlanOptionTexts& texts)
{
    PlanOptionsRead read;
    for (const PlanOptionFile& f : PlanOptionFiles) {
        if (const std::optional<QString>& text = texts[size_t(f.Option)]) {
            const QString problem = readOption(f.Option, *text, read.Options);
            if (!problem.isEmpty())
                read.Notes << OptionNote(f.Option, problem);
        }
    }
    return read;
}

PlanOptionTexts PlanOptionTextsOf(const PlanOptions& o)
{
    PlanOptionTexts texts;
    for (const PlanOptionFile& f : PlanOptionFiles)
        texts[size_t(f.Option)] = optionText(f.Option, o);
    return texts;
}

} // namespace varelo
