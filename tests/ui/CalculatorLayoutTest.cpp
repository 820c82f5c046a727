#include "CalculatorLayout.h"

#include <gtest/gtest.h>

using namespace varelo::ui::CalculatorLayout;

namespace {

// Texts as wide as so many characters of half the text size each.
WidthAt chars(int count)
{
    return [count](int textPx) { return count * textPx / 2; };
}

struct LayoutCase
{
    const char* name;
    int entryChars, resultCaptionChars, resultChars, unitChars, promptChars;
    int largestClientPx;
    int menuBarPx;
    // What comes out.
    int clientWidth, entryTextPx, resultTextPx, captionRight, fieldLeft, resultRight, unitLeft;
};

class Layout : public testing::TestWithParam<LayoutCase>
{
};

TEST_P(Layout, FollowsTheWidthsOfTheTexts)
{
    const LayoutCase& c = GetParam();
    const Columns columns =
        LayOut({chars(c.entryChars), chars(c.resultCaptionChars), chars(c.resultChars),
                chars(c.unitChars), chars(c.promptChars), 100, c.largestClientPx, c.menuBarPx});
    EXPECT_EQ(columns.ClientWidth, c.clientWidth);
    EXPECT_EQ(columns.EntryTextPx, c.entryTextPx);
    EXPECT_EQ(columns.ResultTextPx, c.resultTextPx);
    EXPECT_EQ(columns.Entry.CaptionRight, c.captionRight);
    EXPECT_EQ(columns.Entry.FieldLeft, c.fieldLeft);
    EXPECT_EQ(columns.Result.ResultRight, c.resultRight);
    EXPECT_EQ(columns.Result.UnitLeft, c.unitLeft);
    // Whatever the texts, every column stays inside the window.
    EXPECT_LE(columns.Entry.Right, columns.ClientWidth);
    EXPECT_LE(columns.Result.Right, columns.ClientWidth);
}

// A character is half the text size wide: 80 of them need 12 px text to fit 600 px.
INSTANTIATE_TEST_SUITE_P(
    Calculator, Layout,
    testing::Values(
        // The design layout holds while everything fits it.
        LayoutCase{"DesignFits", 20, 15, 6, 17, 28, 1000, 400, 436, 19, 19, 256, 262, 258, 262},
        // A long entry caption moves the fields right and widens the window.
        LayoutCase{"LongEntryCaption", 40, 15, 6, 17, 28, 1000, 400, 480, 19, 19, 384, 390, 258,
                   262},
        // A wide result moves its right edge, and the units, to the right.
        LayoutCase{"WideResult", 20, 15, 14, 17, 28, 1000, 400, 472, 19, 19, 256, 262, 305, 309},
        // Beyond the widest window the screen allows the texts are drawn smaller.
        LayoutCase{"TooWideForTheScreen", 80, 15, 6, 17, 28, 600, 400, 600, 12, 19, 484, 490, 258,
                   262},
        // A menu bar in a large desktop font widens the window to show every command; the
        // columns stay where the texts put them.
        LayoutCase{"WideMenuBar", 20, 15, 6, 17, 28, 1000, 520, 520, 19, 19, 256, 262, 258, 262},
        LayoutCase{"MenuBarWiderThanTheScreen", 20, 15, 6, 17, 28, 500, 520, 500, 19, 19, 256, 262,
                   258, 262}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
