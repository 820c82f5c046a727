#include "SampleReport.h"

#include "Entries.h"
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
    QStringList entries;
    for (const char* entry : sample.Entries)
        entries << QString::fromLatin1(entry);
    const auto results =
        ResultTextsOf(ComputeDescent(ConvertEntries(entries, decimalSeparator), decimalSeparator));
    return {QString::fromLatin1(sample.Title),
            entries[0],
            entries[1],
            entries[2],
            entries[3],
            entries[4],
            entries[5],
            entries[6],
            results[0],
            results[1],
            results[2],
            results[3]};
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
