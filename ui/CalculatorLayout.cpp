#include "CalculatorLayout.h"

#include <algorithm>

namespace varelo::ui::CalculatorLayout {

namespace {

constexpr int EntryCaptionRight = 256;
constexpr int FieldGap = 6; // between an entry's caption and its field
constexpr int ResultCaptionRight = 164;
constexpr int ResultBoxGap = 2; // between the caption's box and the result's box
constexpr int ResultRight = 258;
constexpr int ResultGap = 8; // the least space between a result and its caption
constexpr int UnitGap = 4;   // between a result and its unit
// Texts that do not fit even the widest window the screen allows are drawn smaller, down to this.
constexpr int SmallestTextPx = 8;

// The largest text size, up to the design size, at which `neededWidth` stays within `widthPx`.
int fittingTextPx(int designPx, int widthPx, const WidthAt& neededWidth)
{
    int textPx = designPx;
    while (textPx > SmallestTextPx && neededWidth(textPx) > widthPx)
        --textPx;
    return textPx;
}

} // namespace

EntryColumns EntryColumnsFor(int captionPx)
{
    const int captionRight = std::max(EntryCaptionRight, EntryMargin + captionPx);
    const int fieldLeft = captionRight + FieldGap;
    return {captionRight, fieldLeft, fieldLeft + FieldWidth + EntryMargin};
}

ResultColumns ResultColumnsFor(int captionPx, int resultPx, int unitPx)
{
    const int captionRight = std::max(ResultCaptionRight, ResultMargin + captionPx);
    // Results are right-aligned: a wide one moves its right edge, and the units, to the right.
    const int resultRight = std::max(ResultRight, captionRight + ResultGap + resultPx);
    const int unitLeft = resultRight + UnitGap;
    return {captionRight, captionRight + ResultBoxGap, resultRight, unitLeft,
            unitLeft + unitPx + ResultMargin};
}

Columns LayOut(const TextWidths& widths)
{
    const auto entriesAt = [&](int textPx) {
        return EntryColumnsFor(widths.EntryCaptions(textPx));
    };
    const auto resultsAt = [&](int textPx) {
        return ResultColumnsFor(widths.ResultCaptions(textPx), widths.Results(textPx),
                                widths.Units(textPx));
    };
    const auto promptAt = [&](int textPx) { return widths.Prompt(textPx) + 2 * EntryMargin; };

    // The window widens for texts that need it, and for a menu bar that would otherwise hide a
    // command behind its overflow button (a large desktop font), as far as the screen allows;
    // only beyond that are texts drawn smaller.
    const int neededPx =
        std::max({entriesAt(RowTextPx).Right, resultsAt(RowTextPx).Right, promptAt(PromptTextPx),
                  widths.ButtonPx + 2 * ButtonInset, widths.MenuBarPx});
    const int width = std::max(ClientWidth, std::min(neededPx, widths.LargestClientPx));
    const int entryPx =
        fittingTextPx(RowTextPx, width, [&](int textPx) { return entriesAt(textPx).Right; });
    const int resultPx =
        fittingTextPx(RowTextPx, width, [&](int textPx) { return resultsAt(textPx).Right; });
    const int promptPx = fittingTextPx(PromptTextPx, width, promptAt);
    return {width, entryPx, resultPx, promptPx, entriesAt(entryPx), resultsAt(resultPx)};
}

} // namespace varelo::ui::CalculatorLayout
