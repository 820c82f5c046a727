#include "Contrast.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace varelo;

namespace {

constexpr Rgb Black{0, 0, 0};
constexpr Rgb White{255, 255, 255};
constexpr Rgb Red{255, 0, 0};
constexpr Rgb Yellow{255, 255, 0};
constexpr Rgb Blue{0, 0, 255};
constexpr Rgb Maroon{128, 0, 0};
constexpr Rgb LightFace{240, 240, 240}; // a light desktop's button face
constexpr Rgb DarkFace{53, 53, 53};     // a dark desktop's window
constexpr Rgb MidGrey{119, 119, 119};   // neither black nor white on it reaches the ratio
constexpr Rgb BreezeWindow{42, 46, 50}; // KDE's dark palette
constexpr Rgb StaleGrey{0x9E, 0x9E, 0x9E};
constexpr Rgb TopOrange{0xD8, 0x43, 0x15};
constexpr Rgb SlowDownOrange{0xEF, 0x6C, 0x00};
constexpr Rgb PathGrey{0x80, 0x80, 0x80};

TEST(Contrast, RatiosOfTheGuidelines)
{
    EXPECT_NEAR(ContrastRatio(Black, White), 21.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(White, Black), 21.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(Red, Red), 1.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(Red, White), 4.0, 0.01);
    EXPECT_NEAR(ContrastRatio(Blue, White), 8.59, 0.01);
}

// Every grey's luminance is the guidelines' formula for its channel value.
TEST(Contrast, LuminanceOfEveryChannelValue)
{
    for (int value = 0; value <= 255; ++value) {
        const double c = value / 255.0;
        const double expected = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        const auto channel = static_cast<std::uint8_t>(value);
        EXPECT_NEAR(Luminance({channel, channel, channel}), expected, 1e-15) << value;
    }
}

// The hue of a colour: which channels lead, in which order. A shade keeps it.
int hueOrder(Rgb c)
{
    return (c.Red > c.Green) * 4 + (c.Green > c.Blue) * 2 + (c.Red > c.Blue);
}

struct ShadeCase
{
    const char* name;
    Rgb colour;
    Rgb background;
    Drawn drawn;
    bool kept; // the design colour is readable, or visible, there as it is
};

class ReadableShadeTest : public testing::TestWithParam<ShadeCase>
{
};

TEST_P(ReadableShadeTest, KeepsTheDesignColourOrFindsAReadableShadeOfItsHue)
{
    const ShadeCase& c = GetParam();
    const Rgb shade = ReadableShade(c.colour, c.background, c.drawn);
    EXPECT_GE(ContrastRatio(shade, c.background), ContrastFor(c.drawn));
    EXPECT_EQ(shade == c.colour, c.kept);
    if (!c.kept && c.background != MidGrey) {
        EXPECT_EQ(hueOrder(shade), hueOrder(c.colour));
        // The nearest such shade: one step back towards the design colour is not readable.
        EXPECT_LT(ContrastRatio(shade, c.background), ContrastFor(c.drawn) + 0.2);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Palettes, ReadableShadeTest, testing::Values(
    ShadeCase{"BlueResultOnLightFace",   Blue,   LightFace, Drawn::Text, true},
    ShadeCase{"MaroonTitleOnLightFace",  Maroon, LightFace, Drawn::Text, true},
    ShadeCase{"BlackOnWhite",            Black,  White,     Drawn::Text, true},
    ShadeCase{"BlueResultOnDarkFace",    Blue,   DarkFace,  Drawn::Text, false},
    ShadeCase{"MaroonTitleOnDarkFace",   Maroon, DarkFace,  Drawn::Text, false},
    ShadeCase{"RedNoticeOnDarkFace",     Red,    DarkFace,  Drawn::Text, false},
    ShadeCase{"RedNoticeOnWhite",        Red,    White,     Drawn::Text, false},
    ShadeCase{"YellowOnWhite",           Yellow, White,     Drawn::Text, false},
    ShadeCase{"BlueOnBlack",             Blue,   Black,     Drawn::Text, false},
    ShadeCase{"BlueOnMidGrey",           Blue,   MidGrey,   Drawn::Text, false},
    // The planner's colours: text at 4.5:1, its lines and marks at 3:1.
    ShadeCase{"StaleTextOnLightFace",    StaleGrey,    LightFace,    Drawn::Text, false},
    ShadeCase{"PastTopTextOnDarkWindow", TopOrange,    BreezeWindow, Drawn::Text, false},
    ShadeCase{"PastTopMarkOnDarkWindow", TopOrange,    BreezeWindow, Drawn::Mark, true},
    ShadeCase{"TopOfDescentTextOnPaper", TopOrange,    White,        Drawn::Text, false},
    ShadeCase{"SlowDownTextOnPaper",     SlowDownOrange, White,      Drawn::Text, false},
    ShadeCase{"SlowDownLineOnPaper",     SlowDownOrange, White,      Drawn::Mark, true},
    ShadeCase{"ThreeDegreeTextOnPaper",  PathGrey,     White,        Drawn::Text, false},
    ShadeCase{"ThreeDegreeLineOnPaper",  PathGrey,     White,        Drawn::Mark, true},
    ShadeCase{"StaleMarkOnPaper",        StaleGrey,    White,        Drawn::Mark, false}),
    [](const testing::TestParamInfo<ShadeCase>& info) { return std::string(info.param.name); });
// clang-format on

struct TextCase
{
    const char* name;
    Rgb preferred;
    Rgb background;
    Rgb text;
};

class ReadableTextTest : public testing::TestWithParam<TextCase>
{
};

TEST_P(ReadableTextTest, KeepsThePaletteTextOrTakesBlackOrWhite)
{
    EXPECT_EQ(ReadableText(GetParam().preferred, GetParam().background), GetParam().text);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(WarningFields, ReadableTextTest, testing::Values(
    TextCase{"DarkPaletteTextOnRed",     White, Red,       Black},
    TextCase{"DarkPaletteTextOnYellow",  White, Yellow,    Black},
    TextCase{"LightPaletteTextOnRed",    Black, Red,       Black},
    TextCase{"LightPaletteTextOnYellow", Black, Yellow,    Black},
    TextCase{"DarkPaletteTextOnItsFace", White, DarkFace,  White},
    TextCase{"LightTextOnLightFace",     White, LightFace, Black}),
    [](const testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });
// clang-format on

} // namespace
