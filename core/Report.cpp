#include "Report.h"

#include "FolderLock.h"
#include "ValueFile.h"

namespace varelo {

namespace {

constexpr int RuleLength = 51;

QString line(const char* label, const QString& text, const char* unit)
{
    return QLatin1String(label) + text + QLatin1String(unit);
}

} // namespace

QString FormatReportBlock(const ReportBlock& block)
{
    QString text = QStringLiteral("   ") + block.title + QStringLiteral("\n\n");
    for (const EntryRow& row : EntryRows)
        text += line(row.reportLabel, block.entries[row.entry], row.unit) + QLatin1Char('\n');
    text += QStringLiteral("\nCalculations:\n");
    for (const ResultRow& row : ResultRows)
        text +=
            line(row.reportLabel, block.results[row.result], row.reportUnit) + QLatin1Char('\n');
    return text + QString(RuleLength, QLatin1Char('-')) + QStringLiteral("\n\n");
}

std::array<QString, SummaryLineCount> SummaryLines(const ReportBlock& block)
{
    std::array<QString, SummaryLineCount> lines;
    auto next = lines.begin();
    for (const EntryRow& row : EntryRows) {
        // The summary's descent-rate line has always shown the vertical speed result, the figure
        // the report's "Rate of Descent" line holds, rather than the rate typed.
        const QString& shown = row.entry == Entry::DescentRate
                                   ? block.results[Result::VerticalSpeed]
                                   : block.entries[row.entry];
        *next++ = line(row.summaryLabel, shown, row.unit);
    }
    for (const ResultRow& row : ResultRows)
        *next++ = line(row.summaryLabel, block.results[row.result], row.summaryUnit);
    return lines;
}

QString ReportFailureText(ReportMode mode)
{
    return mode == ReportMode::CreateOverwrite ? QStringLiteral("Could Not Find Write.txt File")
                                               : QStringLiteral("Could Not Find Write.txt");
}

Outcome<> WriteReportBlock(ReportMode mode, const ReportBlock& block)
{
    // Another copy's save finishes first: a replace must not land after its added block.
    FolderLock lock;
    if (Outcome<> taken = lock.Take(FolderLock::SaveWait); !taken)
        return taken;
    return WriteTextFile(QString::fromLatin1(ReportFileName), FormatReportBlock(block),
                         mode == ReportMode::CreateOverwrite ? WriteMode::Replace
                                                             : WriteMode::Append);
}

} // namespace varelo
