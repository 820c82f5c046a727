#include "FlightGearProtocol.h"

#include <gtest/gtest.h>

using namespace varelo;

namespace {

using Kind = PropertyAnswer::Kind;

struct AnswerCase
{
    const char* name;
    QByteArray line;
    Kind kind;
    double value;
};

class ParsePropertyLineTest : public testing::TestWithParam<AnswerCase>
{
};

TEST_P(ParsePropertyLineTest, ReadsTheAnswer)
{
    const PropertyAnswer answer = ParsePropertyLine(GetParam().line);
    EXPECT_EQ(answer.kind, GetParam().kind);
    if (answer.kind == Kind::Value) {
        EXPECT_DOUBLE_EQ(answer.value, GetParam().value);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Lines, ParsePropertyLineTest, testing::Values(
    AnswerCase{"Bare",          "20000.123456",                                   Kind::Value,   20000.123456},
    AnswerCase{"Negative",      "-16.6667",                                       Kind::Value,   -16.6667},
    AnswerCase{"Exponent",      "1.5e3",                                          Kind::Value,   1500},
    AnswerCase{"Blanks",        "  42 ",                                          Kind::Value,   42},
    AnswerCase{"Prompted",      "/position/altitude-ft = '20000.5' (double)",     Kind::Value,   20000.5},
    AnswerCase{"Err",           "-ERR \"node '/instrumentation/gps' not found\"", Kind::Missing, 0},
    AnswerCase{"ErrBare",       "-ERR",                                           Kind::Missing, 0},
    AnswerCase{"Empty",         "",                                               Kind::Junk,    0},
    AnswerCase{"CommaDecimal",  "152,5",                                          Kind::Junk,    0},
    AnswerCase{"Word",          "true",                                           Kind::Junk,    0},
    AnswerCase{"NaN",           "nan",                                            Kind::Junk,    0},
    AnswerCase{"Inf",           "inf",                                            Kind::Junk,    0},
    AnswerCase{"Overflow",      "1e999",                                          Kind::Junk,    0},
    AnswerCase{"TrailingJunk",  "12abc",                                          Kind::Junk,    0},
    AnswerCase{"UnclosedQuote", "/a = '12",                                       Kind::Junk,    0},
    AnswerCase{"ZeroByte",      QByteArray("12\0", 3),                            Kind::Junk,    0},
    AnswerCase{"Prompt",        "/> ",                                            Kind::Junk,    0}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(GetRequest, AsksForOnePropertyPerLine)
{
    EXPECT_EQ(GetRequest(FlightGearProperties().front()),
              QByteArray("get /position/altitude-ft\r\n"));
}

TEST(FlightGearProperties, VerticalSpeedComesInFeetPerSecond)
{
    for (const Property& property : FlightGearProperties()) {
        const bool fps = QByteArray(property.Path).endsWith("-fps");
        EXPECT_EQ(property.Factor, fps ? 60 : 1) << property.Path;
    }
}

TEST(LineSplitter, CutsLinesAcrossPieces)
{
    LineSplitter lines;
    EXPECT_TRUE(lines.Take("200").empty());
    EXPECT_EQ(lines.Take("00.5\r"), std::vector<QByteArray>{});
    EXPECT_EQ(lines.Take("\n110\r\n-ERR x\n\r\n"),
              (std::vector<QByteArray>{"20000.5", "110", "-ERR x", ""}));
    EXPECT_EQ(lines.OverlongLines(), 0);
}

TEST(LineSplitter, ThrowsAwayAnOverlongLineAndGoesOn)
{
    LineSplitter lines;
    const QByteArray longest(LineSplitter::MaxLineBytes, 'a');
    EXPECT_EQ(lines.Take(longest + "\n"), std::vector<QByteArray>{longest});
    for (int i = 0; i < 1000; ++i) // a peer that never ends its line
        EXPECT_TRUE(lines.Take(QByteArray(4096, 'b')).empty());
    EXPECT_EQ(lines.Take("still the same line\r\n42\r\n"), std::vector<QByteArray>{"42"});
    EXPECT_EQ(lines.Take(QByteArray(LineSplitter::MaxLineBytes + 1, 'c') + "\n7\n"),
              std::vector<QByteArray>{"7"});
    EXPECT_EQ(lines.OverlongLines(), 2);
}

TEST(LineSplitter, ResetDropsTheUnfinishedLine)
{
    LineSplitter lines;
    lines.Take("123");
    lines.Reset();
    EXPECT_EQ(lines.Take("4\n"), std::vector<QByteArray>{"4"});
}

} // namespace
