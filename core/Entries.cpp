#include "Entries.h"

#include "NumberText.h"

#include <QCoreApplication>

namespace varelo {

Marking MarkFor(Entry entry, double value)
{
    const EntryRow& row = RowOf(entry);
    if (value > row.markAbove)
        return {row.mark, MarkReason::Above, row.markAbove};
    if (value < row.markBelow)
        return {row.mark, MarkReason::Below, row.markBelow};
    return {};
}

QString MarkWhy(Entry entry, const Marking& marking)
{
    const EntryRow& row = RowOf(entry);
    const char* why = marking.reason == MarkReason::Above   ? row.markAboveWhy
                      : marking.reason == MarkReason::Below ? row.markBelowWhy
                                                            : nullptr;
    if (!why)
        return {};
    // The limits are whole numbers: no separator to choose.
    return QCoreApplication::translate("Entries", why).arg(QString::number(marking.limit, 'f', 0));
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
