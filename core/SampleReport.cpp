#include "SampleReport.h"

#include "Entries.h"
#include "Report.h"

namespace varelo {

namespace {

struct SampleDescent
{
    const char* Title;
    const char* Entries[EntryCount]; // as typed into the calculator, in field order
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
    ReportBlock block;
    block.title = QString::fromLatin1(sample.Title);
    for (const EntryRow& row : EntryRows)
        block.entries[row.entry] =
            QString::fromLatin1(sample.Entries[static_cast<std::size_t>(row.entry)]);
    const DescentInputs inputs = InputsOf(ReadEntries(block.entries, decimalSeparator));
    block.results = ResultTextsOf(ComputeDescent(inputs), decimalSeparator);
    return block;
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
