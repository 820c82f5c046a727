#include "PlanOptions.h"

#include "NumberText.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace varelo {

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

// Reads one figure into `value` when its text is there and parses; notes why not otherwise.
template <typename Value>
void readInto(const PlanOptionTexts& texts, PlanOption option, const ValueRange& range,
              Value& value, QStringList& notes)
{
    const std::optional<QString>& text = texts[size_t(option)];
    if (!text || text->trimmed().isEmpty())
        return;
    const TypedNumber read = readFigure(*text, range);
    if (read.Value)
        value = *read.Value;
    else
        notes << OptionNote(option, read.Problem);
}

} // namespace

QString OptionFigure(double value, QChar decimalSeparator)
{
    QString text = QString::number(value, 'g', 12);
    text.replace(QLatin1Char('.'), decimalSeparator);
    return text;
}

bool PlanOptions::operator==(const PlanOptions& o) const
{
    auto sameWinds = [](const WindLevel& a, const WindLevel& b) {
        return a.AltitudeFt == b.AltitudeFt && a.FromDeg == b.FromDeg && a.SpeedKt == b.SpeedKt;
    };
    return Mach == o.Mach && SpeedKt == o.SpeedKt && SpeedLimitKt == o.SpeedLimitKt &&
           SpeedLimitAltitudeFt == o.SpeedLimitAltitudeFt && IsaDeviationC == o.IsaDeviationC &&
           Model == o.Model &&
           std::equal(Winds.begin(), Winds.end(), o.Winds.begin(), o.Winds.end(), sameWinds);
}

QString RangeProblem(const ValueRange& range, double value, QChar decimalSeparator)
{
    if (value >= range.Lowest && value <= range.Highest)
        return QString();
    const QString unit = QString::fromUtf8(range.Unit);
    return QStringLiteral("%1 %2%3 is out of range (%4 to %5%3)")
        .arg(QLatin1String(range.Name), OptionFigure(value, decimalSeparator), unit,
             OptionFigure(range.Lowest, decimalSeparator),
             OptionFigure(range.Highest, decimalSeparator));
}

QString OptionsProblem(const PlanOptions& o, QChar decimalSeparator)
{
    QStringList problems;
    auto check = [&](const ValueRange& range, double value) {
        problems << RangeProblem(range, value, decimalSeparator);
    };
    if (o.Mach)
        check(MachRange, *o.Mach);
    if (o.SpeedKt)
        check(SpeedRange, *o.SpeedKt);
    check(SpeedLimitRange, o.SpeedLimitKt);
    check(SpeedLimitAltitudeRange, o.SpeedLimitAltitudeFt);
    check(IsaDeviationRange, o.IsaDeviationC);
    if (o.Winds.size() > size_t(MostWindLevels))
        problems << QStringLiteral("more than %1 wind levels").arg(MostWindLevels);
    for (size_t i = 0; i < o.Winds.size(); ++i) {
        check(WindAltitudeRange, o.Winds[i].AltitudeFt);
        check(WindDirectionRange, o.Winds[i].FromDeg);
        check(WindSpeedRange, o.Winds[i].SpeedKt);
        if (i > 0 && !(o.Winds[i - 1].AltitudeFt < o.Winds[i].AltitudeFt))
            problems << QStringLiteral("the wind levels are not at rising altitudes");
    }
    problems.removeAll(QString());
    return problems.value(0);
}

WindsRead ReadWinds(const QString& text)
{
    WindsRead read;
    QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\n")));
    while (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    if (lines.size() > MostWindLevels) {
        read.Problem = QStringLiteral("more than %1 wind levels").arg(MostWindLevels);
        return read;
    }
    for (const QString& line : std::as_const(lines)) {
        const QStringList fields = line.split(QLatin1Char(' '));
        if (fields.size() != 3) {
            read.Problem = QStringLiteral("'%1' is not \"altitude direction speed\"").arg(line);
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
                        ? QStringLiteral("'%1' is not \"altitude direction speed\"").arg(line)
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
        read.Problem = QStringLiteral("two winds at %1 ft")
                           .arg(OptionFigure(twice->AltitudeFt, FileSeparator));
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
    return QStringLiteral("%1: %2; the default is used")
        .arg(QLatin1String(PlanOptionFiles[size_t(option)].FileName), problem);
}

PlanOptionsRead ReadPlanOptions(const PlanOptionTexts& texts)
{
    PlanOptionsRead read;
    PlanOptions& o = read.Options;
    readInto(texts, PlanOption::Mach, MachRange, o.Mach, read.Notes);
    readInto(texts, PlanOption::Speed, SpeedRange, o.SpeedKt, read.Notes);
    readInto(texts, PlanOption::SpeedLimit, SpeedLimitRange, o.SpeedLimitKt, read.Notes);
    readInto(texts, PlanOption::SpeedLimitAltitude, SpeedLimitAltitudeRange, o.SpeedLimitAltitudeFt,
             read.Notes);
    readInto(texts, PlanOption::IsaDeviation, IsaDeviationRange, o.IsaDeviationC, read.Notes);
    if (const std::optional<QString>& winds = texts[size_t(PlanOption::Winds)]) {
        WindsRead windsRead = ReadWinds(*winds);
        if (windsRead.Problem.isEmpty())
            o.Winds = std::move(windsRead.Winds);
        else
            read.Notes << OptionNote(PlanOption::Winds, windsRead.Problem);
    }
    if (const std::optional<QString>& model = texts[size_t(PlanOption::Model)]) {
        const QString word = model->trimmed();
        if (word == QLatin1String(ConstantText))
            o.Model = PlanModel::Constant;
        else if (!word.isEmpty() && word != QLatin1String(ScheduleText))
            read.Notes << OptionNote(
                PlanOption::Model,
                QStringLiteral("'%1' is neither %2 nor %3")
                    .arg(*model, QLatin1String(ScheduleText), QLatin1String(ConstantText)));
    }
    return read;
}

PlanOptionTexts PlanOptionTextsOf(const PlanOptions& o)
{
    auto optional = [](const std::optional<double>& value) {
        return value ? OptionFigure(*value, FileSeparator) : QString();
    };
    PlanOptionTexts texts;
    texts[size_t(PlanOption::Mach)] = optional(o.Mach);
    texts[size_t(PlanOption::Speed)] = optional(o.SpeedKt);
    texts[size_t(PlanOption::SpeedLimit)] = OptionFigure(o.SpeedLimitKt, FileSeparator);
    texts[size_t(PlanOption::SpeedLimitAltitude)] =
        OptionFigure(o.SpeedLimitAltitudeFt, FileSeparator);
    texts[size_t(PlanOption::IsaDeviation)] = OptionFigure(o.IsaDeviationC, FileSeparator);
    texts[size_t(PlanOption::Winds)] = WindsText(o.Winds);
    texts[size_t(PlanOption::Model)] =
        QLatin1String(o.Model == PlanModel::Constant ? ConstantText : ScheduleText);
    return texts;
}

} // namespace varelo
