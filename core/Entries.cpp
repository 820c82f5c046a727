#include "Entries.h"

#include "NumberText.h"

namespace varelo {

EntryMark MarkFor(Entry entry, double value)
{
    const EntryRow& row = RowOf(entry);
    return value > row.markAbove || value < row.markBelow ? row.mark : EntryMark::None;
}

EntryValue ReadEntry(const QString& text, QChar decimalSeparator)
{
    try {
        return {text, ParseNumber(text, decimalSeparator)};
    } catch (const Failure& failure) {
        return {text, Fault{failure.kind(), {}, failure.message()}};
    }
}

EntryValues ReadEntries(const EntryTexts& texts, QChar decimalSeparator)
{
    EntryValues entries;
    for (const EntryRow& row : EntryRows)
        entries[row.entry] = ReadEntry(texts[row.entry], decimalSeparator);
    return entries;
}

const EntryRow* FirstUnreadEntry(const EntryValues& entries)
{
    for (const EntryRow& row : EntryRows) {
        if (!entries[row.entry].number)
            return &row;
    }
    return nullptr;
}

DescentInputs InputsOf(const EntryValues& entries)
{
    DescentInputs inputs;
    for (const EntryRow& row : EntryRows)
        inputs.*row.input = *entries[row.entry].number;
    return inputs;
}

QString ResultText(Result result, const DescentResult& descent, QChar decimalSeparator)
{
    const ResultRow& row = RowOf(result);
    return FormatFixed(descent.*row.value, row.precision, row.decimals, decimalSeparator);
}

ResultTexts ResultTextsOf(const DescentResult& descent, QChar decimalSeparator)
{
    ResultTexts texts;
    for (const ResultRow& row : ResultRows)
        texts[row.result] = ResultText(row.result, descent, decimalSeparator);
    return texts;
}

} // namespace varelo
