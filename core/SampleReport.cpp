#include "SampleReport.h"

#include "Descent.h"
#include "NumberText.h"
#include "Report.h"

namespace varelo {

namespace {

struct SampleDescent
{
    const char* Title;
    const char* Entries[7]; // as typed into the calculator
};

// clang-format off
constexpr SampleDescent SampleDescents[] = {
    {"First Fix",   {"240", "211", "15", "250", "10000", "5000", "1200"}},
    {"Second  Fix", {"265", "230", "20", "220", "5000",  "3000", "800"}},
    {"Final  Fix",  {"270", "250", "10", "160", "3000",  "1500", "600"}},
};
// clang-format on

ReportBlock sampleBlock(const SampleDescent& sample, QChar decimalSeparator)
{
    QString entries[7];
    double values[7];
    for (int i = 0; i < 7; ++i) {
        entries[i] = QString::fromLatin1(sample.Entries[i]);
        values[i] = ParseNumber(entries[i], decimalSeparator);
    }
    const DescentResult r = ComputeDescent(
        {values[0], values[1], values[2], values[3], values[4], values[5], values[6]},
        decimalSeparator);
    return {QString::fromLatin1(sample.Title),
            entries[0],
            entries[1],
            entries[2],
            entries[3],
            entries[4],
            entries[5],
            entries[6],
            r.MilesFromTargetText,
            r.VerticalSpeedText,
            r.AltitudeToLoseText,
            r.TimeOfDescentText};
}

} // namespace

QString SampleReport(QChar decimalSeparator)
{
    QString text;
    for (const SampleDescent& sample : SampleDescents)
        text += FormatReportBlock(sampleBlock(sample, decimalSeparator));
    return text;
}

} // namespace varelo
