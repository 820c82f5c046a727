#pragma once

#include <functional>

/// The calculator's columns worked out from the widths of its texts, without a window: the
/// design layout while every text fits it, a wider window for texts that need it, and smaller
/// text only beyond the widest window the screen allows.
namespace varelo::ui::CalculatorLayout {

// The design layout, in pixels from the left of the client area.
inline constexpr int ClientWidth = 436;
inline constexpr int ClientHeight = 578;
inline constexpr int EntryMargin = 4; // at both ends of an entry row
inline constexpr int FieldWidth = 86;
inline constexpr int FieldHeight = 27;
inline constexpr int RowTextPx = 19;
inline constexpr int PromptTextPx = 16;
inline constexpr int ResultMargin = 2; // at both ends of a result row
inline constexpr int ResultHeight = 23;
inline constexpr int ButtonInset = 8;

/// The widest of a group of texts, drawn at a text size in pixels.
using WidthAt = std::function<int(int textPx)>;

struct TextWidths
{
    WidthAt EntryCaptions;
    WidthAt ResultCaptions;
    WidthAt Results;
    WidthAt Units;
    WidthAt Prompt;
    int ButtonPx = 0;        // the Calculate button's own width
    int LargestClientPx = 0; // the widest client area the screen allows
    int MenuBarPx = 0;       // the menu bar's width with every command on it
};

struct EntryColumns
{
    int CaptionRight = 0;
    int FieldLeft = 0;
    int Right = 0; // the client width the rows need
};

struct ResultColumns
{
    int CaptionRight = 0;
    int ResultLeft = 0;
    int ResultRight = 0;
    int UnitLeft = 0;
    int Right = 0; // the client width the rows need
};

struct Columns
{
    int ClientWidth = 0;
    int EntryTextPx = 0;
    int ResultTextPx = 0;
    int PromptTextPx = 0;
    EntryColumns Entry;
    ResultColumns Result;
};

EntryColumns EntryColumnsFor(int captionPx);
ResultColumns ResultColumnsFor(int captionPx, int resultPx, int unitPx);

Columns LayOut(const TextWidths& widths);

} // namespace varelo::ui::CalculatorLayout
