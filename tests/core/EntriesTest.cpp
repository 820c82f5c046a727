#include "Entries.h"
#include "TestSupport.h"

#include <cstring>
#include <gtest/gtest.h>
#include <set>
#include <string>

using namespace varelo;
using namespace testing_support;

namespace {

// The windows and files reach each row by its name.
TEST(EntryCatalogue, RowsStandInTheOrderOfTheirNames)
{
    for (std::size_t i = 0; i < EntryRows.size(); ++i)
        EXPECT_EQ(EntryRows[i].entry, static_cast<Entry>(i));
    for (std::size_t i = 0; i < ResultRows.size(); ++i)
        EXPECT_EQ(ResultRows[i].result, static_cast<Result>(i));
}

// Every entry fills an input of its own and every result shows a figure of its own: read from
// the catalogue, the seven entries come back as the seven inputs, each in its place.
TEST(EntryCatalogue, EachEntryFillsItsOwnInputAndEachResultShowsItsOwnFigure)
{
    EXPECT_EQ(InputsOf(entriesOf(WorkedExampleEntries, Dot)), WorkedExample);
    DescentResult result;
    result.MilesFromTarget = 1;
    result.VerticalSpeed = 2;
    result.AltitudeToLose = 3;
    result.TimeOfDescent = 4;
    const ResultTexts texts = ResultTextsOf(result, Dot);
    EXPECT_EQ(texts[Result::MilesFromTarget], QStringLiteral("1.00"));
    EXPECT_EQ(texts[Result::VerticalSpeed], QStringLiteral("2"));
    EXPECT_EQ(texts[Result::AltitudeToLose], QStringLiteral("3"));
    EXPECT_EQ(texts[Result::TimeOfDescent], QStringLiteral("4.00"));
}

// The calculator's captions each label one thing: an entry, a result or its unit, or the title,
// the Calculate button or the prompt.
TEST(EntryCatalogue, EveryCalculatorCaptionLabelsOneThing)
{
    std::multiset<Caption> used = {Caption::Title, Caption::CalculateButton,
                                   Caption::CalculatePrompt};
    for (const EntryRow& row : EntryRows)
        used.insert(row.caption);
    for (const ResultRow& row : ResultRows) {
        used.insert(row.caption);
        used.insert(row.unitCaption);
    }
    for (const LabelEntry& e : LabelSet)
        EXPECT_EQ(used.count(e.caption), e.MainLimit > 0 ? 1U : 0U) << e.FileName;
}

// The files are users' files, numbered as the old program numbered its fields: the entries
// Edit1 to Edit7 in field order, the results by their labels, in the order they are shown.
TEST(EntryCatalogue, FilesAreNumberedInTheirOrder)
{
    std::set<std::string> files;
    for (const EntryRow& row : EntryRows) {
        const QString name = QLatin1String(row.fileName);
        EXPECT_TRUE(
            name.endsWith(QStringLiteral("Edit%1.txt").arg(static_cast<int>(row.entry) + 1)))
            << row.fileName;
        EXPECT_TRUE(files.insert(row.fileName).second);
    }
    int lastLabel = 0;
    for (const ResultRow& row : ResultRows) {
        QString name = QLatin1String(row.fileName);
        name.chop(4);
        const int label = name.mid(name.lastIndexOf(QStringLiteral("Label")) + 5).toInt();
        EXPECT_GT(label, lastLabel) << row.fileName;
        lastLabel = label;
        EXPECT_TRUE(files.insert(row.fileName).second);
    }
}

// The report's labels line the figures up: every entry's, and every result's but the first,
// which has always been shorter.
TEST(EntryCatalogue, ReportLabelsLineUp)
{
    for (const EntryRow& row : EntryRows)
        EXPECT_EQ(std::strlen(row.reportLabel), 20U) << row.reportLabel;
    for (const ResultRow& row : ResultRows) {
        if (row.result != Result::MilesFromTarget) {
            EXPECT_EQ(std::strlen(row.reportLabel), 20U) << row.reportLabel;
        }
    }
}

struct ReadCase
{
    const char* name;
    const char* text;
    QChar separator;
    std::optional<double> number;
    FailureKind kind; // when no number
    const char* reason;
};

void PrintTo(const ReadCase& c, std::ostream* os)
{
    *os << c.name;
}

class ReadEntryTest : public testing::TestWithParam<ReadCase>
{
};

// An entry keeps its text as typed and its number, or the conversion's own message, which
// Calculate shows.
TEST_P(ReadEntryTest, KeepsTheTextAndItsNumberOrWhyNot)
{
    const ReadCase& c = GetParam();
    const EntryValue entry = ReadEntry(QLatin1String(c.text), c.separator);
    EXPECT_EQ(entry.text, QLatin1String(c.text));
    if (c.number) {
        ASSERT_TRUE(entry.number.ok());
        EXPECT_EQ(*entry.number, *c.number);
        return;
    }
    ASSERT_FALSE(entry.number.ok());
    EXPECT_EQ(entry.number.fault().kind, c.kind);
    EXPECT_EQ(entry.number.fault().reason, QLatin1String(c.reason));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Entries, ReadEntryTest, testing::Values(
    ReadCase{"Whole",     "300",   Dot,   300,          FailureKind::NotANumber, ""},
    ReadCase{"Comma",     "6,5",   Comma, 6.5,          FailureKind::NotANumber, ""},
    ReadCase{"Empty",     "",      Dot,   std::nullopt, FailureKind::NotANumber,
             "'' is not a valid floating point value"},
    ReadCase{"Letters",   "x",     Dot,   std::nullopt, FailureKind::NotANumber,
             "'x' is not a valid floating point value"},
    ReadCase{"OtherSeparator", "6.5", Comma, std::nullopt, FailureKind::NotANumber,
             "'6.5' is not a valid floating point value"},
    ReadCase{"TooLarge",  "1e999", Dot,   std::nullopt, FailureKind::Overflow,
             "Floating point overflow"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// The first entry in field order that is no number is the one Calculate and the planner name.
TEST(FirstUnreadEntry, IsTheFirstInFieldOrder)
{
    EXPECT_EQ(FirstUnreadEntry(entriesOf(WorkedExampleEntries, Dot)), nullptr);
    const EntryRow* unread =
        FirstUnreadEntry(entriesOf({"300", "x", "10", "110", "", "10000", "1000"}, Dot));
    ASSERT_NE(unread, nullptr);
    EXPECT_EQ(unread->entry, Entry::WindDirection);
    unread = FirstUnreadEntry(entriesOf({"300", "25"}, Dot)); // the rest empty
    ASSERT_NE(unread, nullptr);
    EXPECT_EQ(unread->entry, Entry::WindSpeed);
}

} // namespace
