#include "FlightGearProtocol.h"
#include "Transcript.h"

#include <functional>
#include <gtest/gtest.h>

using namespace varelo;

namespace {

using Kind = ServerLine::Kind;

struct LineCase
{
    const char* name;
    QByteArray line;
    Kind kind;
    QByteArray path;
    QByteArray value;
};

class ParseServerLineTest : public testing::TestWithParam<LineCase>
{
};

TEST_P(ParseServerLineTest, ReadsTheLine)
{
    const ServerLine line = ParseServerLine(GetParam().line);
    EXPECT_EQ(line.kind, GetParam().kind);
    EXPECT_EQ(line.path, GetParam().path);
    EXPECT_EQ(line.value, GetParam().value);
}

// As FlightGear 2020.3 answered (flightgear-2020.3.transcript), and what it never sends.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Lines, ParseServerLineTest, testing::Values(
    LineCase{"Answer",          "/position/altitude-ft = '6706.7' (double)",          Kind::Answer,    "/position/altitude-ft", "6706.7"},
    LineCase{"AfterAPrompt",    "/> /sim/freeze/clock = 'false' (bool)",              Kind::Answer,    "/sim/freeze/clock", "false"},
    LineCase{"AfterPrompts",    "/> /> /a = '1' (int)",                               Kind::Answer,    "/a", "1"},
    LineCase{"Missing",         "/> /nonexistent/x = '' (unknown)",                   Kind::Answer,    "/nonexistent/x", ""},
    LineCase{"QuoteInValue",    "/sim/description = 'a 'b' c' (string)",              Kind::Answer,    "/sim/description", "a 'b' c"},
    LineCase{"Index",           "/instrumentation/gps/wp/wp[1]/distance-nm = '-1' (double)", Kind::Answer, "/instrumentation/gps/wp/wp[1]/distance-nm", "-1"},
    LineCase{"Completed",       "/> <completed>",                                      Kind::Completed, "", ""},
    LineCase{"Failed",          "*failed*",                                            Kind::Failed,    "", ""},
    LineCase{"BareValue",       "6706.7",                                              Kind::Junk,      "", ""},
    LineCase{"Empty",           "",                                                    Kind::Junk,      "", ""},
    LineCase{"PromptOnly",      "/> ",                                                 Kind::Junk,      "", ""},
    LineCase{"Err",             "-ERR \"node '/x' not found\"",                        Kind::Junk,      "", ""},
    LineCase{"NoType",          "/a = '1'",                                            Kind::Junk,      "", ""},
    LineCase{"NoPath",          " = '1' (double)",                                     Kind::Junk,      "", ""},
    LineCase{"UnclosedQuote",   "/a = '1 (double)",                                    Kind::Junk,      "", ""}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

struct NumberCase
{
    const char* name;
    QByteArray value;
    std::optional<double> number;
};

class PropertyNumberTest : public testing::TestWithParam<NumberCase>
{
};

TEST_P(PropertyNumberTest, TakesFiniteNumbersAndFlags)
{
    EXPECT_EQ(PropertyNumber(GetParam().value), GetParam().number);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Values, PropertyNumberTest, testing::Values(
    NumberCase{"Decimal",      "6590.523",  6590.523},
    NumberCase{"Negative",     "-16.5",     -16.5},
    NumberCase{"Exponent",     "1.5e3",     1500},
    NumberCase{"True",         "true",      1},
    NumberCase{"False",        "false",     0},
    NumberCase{"Huge",         "1e300",     1e300},
    NumberCase{"Empty",        "",          std::nullopt},
    NumberCase{"CommaDecimal", "152,5",     std::nullopt},
    NumberCase{"NaN",          "nan",       std::nullopt},
    NumberCase{"Inf",          "inf",       std::nullopt},
    NumberCase{"Overflow",     "1e999",     std::nullopt},
    NumberCase{"TrailingJunk", "12abc",     std::nullopt},
    NumberCase{"ZeroByte",     QByteArray("12\0", 3), std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(FlightGearProperties, VerticalSpeedComesInFeetPerSecond)
{
    for (const Property& property : FlightGearProperties()) {
        const bool fps = QByteArray(property.path).endsWith("-fps");
        EXPECT_EQ(property.factor, fps ? 60 : 1) << property.path;
    }
}

TEST(LineSplitter, CutsLinesAcrossPieces)
{
    LineSplitter lines;
    EXPECT_TRUE(lines.Take("/a = '200").empty());
    EXPECT_EQ(lines.Take("00.5' (double)\r"), std::vector<QByteArray>{});
    EXPECT_EQ(lines.Take("\n/> 110\r\n/> x\n\r\n"),
              (std::vector<QByteArray>{"/a = '20000.5' (double)", "/> 110", "/> x", ""}));
    EXPECT_FALSE(lines.Overran());
}

TEST(LineSplitter, StopsAtALineWithoutAnEnd)
{
    LineSplitter lines;
    const QByteArray longest(LineSplitter::MaxLineBytes, 'a');
    EXPECT_EQ(lines.Take(longest + "\n"), std::vector<QByteArray>{longest});
    EXPECT_EQ(lines.Take("1\n" + QByteArray(LineSplitter::MaxLineBytes + 1, 'b') + "\n2\n"),
              std::vector<QByteArray>{"1"});
    EXPECT_TRUE(lines.Overran());
    EXPECT_TRUE(lines.Take("3\n").empty()); // nothing more from this peer
    lines.Reset();
    EXPECT_EQ(lines.Take("4\n"), std::vector<QByteArray>{"4"});
}

// The answers of one round, as a server answers them: by default an aircraft in flight, with
// the prompt before every line after the first.
struct Answers
{
    std::map<QByteArray, QByteArray> values = {
        {"/instrumentation/altimeter/indicated-altitude-ft", "6590.5"},
        {"/position/altitude-ft", "6706.7"},
        {"/instrumentation/airspeed-indicator/indicated-speed-kt", "104.2"},
        {"/velocities/groundspeed-kt", "88.1"},
        {"/velocities/vertical-speed-fps", "-8.5"},
        {"/orientation/track-deg", "300.4"},
        {"/environment/wind-from-heading-deg", "250"},
        {"/environment/wind-speed-kt", "25"},
        {"/instrumentation/gps/wp/wp[1]/distance-nm", "-1"},
        {"/sim/time/elapsed-sec", "123.25"},
        {"/sim/freeze/clock", "false"},
        {"/sim/freeze/master", "false"},
    };

    std::vector<QByteArray> Lines() const
    {
        std::vector<QByteArray> lines;
        for (const Property& property : FlightGearProperties()) {
            const auto value = values.find(property.path);
            lines.push_back((lines.empty() ? "" : "/> ") + QByteArray(property.path) + " = '" +
                            (value == values.end() ? QByteArray() : value->second) + "' (double)");
        }
        return lines;
    }
};

// Asks one round and feeds it the lines; true when the round counted.
bool Round(PropertyRounds& rounds, const std::vector<QByteArray>& lines, qint64 nowMs = 1)
{
    EXPECT_FALSE(rounds.StartRound().isEmpty());
    bool counted = false;
    for (const QByteArray& line : lines)
        counted = rounds.Take(line, nowMs) || counted;
    return counted;
}

TEST(PropertyRounds, AsksEveryPropertyOnceARound)
{
    PropertyRounds rounds;
    QByteArray expected;
    for (const Property& property : FlightGearProperties())
        expected += "get " + QByteArray(property.path) + "\r\n";
    EXPECT_EQ(rounds.StartRound(), expected);
    EXPECT_TRUE(rounds.StartRound().isEmpty()); // the round is not answered yet
    EXPECT_TRUE(rounds.Awaiting());
}

TEST(PropertyRounds, ConvertsARoundIntoTheState)
{
    PropertyRounds rounds;
    ASSERT_TRUE(Round(rounds, Answers().Lines(), 1234));
    const AircraftState& state = rounds.State();
    EXPECT_DOUBLE_EQ(state.altitudeFt->value, 6590.5); // the altimeter, not the true altitude
    EXPECT_EQ(state.altitudeSource, AltitudeSource::Altimeter);
    EXPECT_EQ(state.altitudeFt->arrivedMs, 1234);
    EXPECT_DOUBLE_EQ(state.indicatedAirspeedKt->value, 104.2);
    EXPECT_DOUBLE_EQ(state.groundSpeedKt->value, 88.1);
    EXPECT_DOUBLE_EQ(state.verticalSpeedFpm->value, -510);
    EXPECT_DOUBLE_EQ(state.trackDegTrue->value, 300.4);
    EXPECT_DOUBLE_EQ(state.windFromDegTrue->value, 250);
    EXPECT_DOUBLE_EQ(state.windSpeedKt->value, 25);
    EXPECT_FALSE(state.gpsDistanceNm); // -1: no active waypoint
    EXPECT_FALSE(state.trueAirspeedKt);
    EXPECT_DOUBLE_EQ(state.simulatorTimeSec->value, 123.25);
    EXPECT_EQ(state.paused, false);
    EXPECT_FALSE(rounds.Awaiting());
    EXPECT_EQ(rounds.Counts().completedRounds, 1);
}

struct FigureCase
{
    const char* name;
    std::map<QByteArray, QByteArray> changes; // to the default answers
    std::function<void(const AircraftState&)> expect;
};

class RoundFiguresTest : public testing::TestWithParam<FigureCase>
{
};

TEST_P(RoundFiguresTest, ReadAsTheSimulatorMeansThem)
{
    Answers answers;
    for (const auto& [path, value] : GetParam().changes)
        answers.values[path] = value;
    PropertyRounds rounds;
    ASSERT_TRUE(Round(rounds, answers.Lines()));
    GetParam().expect(rounds.State());
}

const QByteArray Altimeter = "/instrumentation/altimeter/indicated-altitude-ft";
const QByteArray Gps = "/instrumentation/gps/wp/wp[1]/distance-nm";

INSTANTIATE_TEST_SUITE_P(
    Figures, RoundFiguresTest,
    testing::Values(
        FigureCase{"NoAltimeterTakesTheTrueAltitude",
                   {{Altimeter, ""}},
                   [](const AircraftState& s) {
                       EXPECT_DOUBLE_EQ(s.altitudeFt->value, 6706.7);
                       EXPECT_EQ(s.altitudeSource, AltitudeSource::TrueAltitude);
                   }},
        FigureCase{"NoAltitudeAtAll",
                   {{Altimeter, ""}, {"/position/altitude-ft", ""}},
                   [](const AircraftState& s) { EXPECT_FALSE(s.altitudeFt); }},
        FigureCase{"AnActiveWaypoint",
                   {{Gps, "12.5"}},
                   [](const AircraftState& s) { EXPECT_DOUBLE_EQ(s.gpsDistanceNm->value, 12.5); }},
        FigureCase{"AtTheWaypoint",
                   {{Gps, "0"}},
                   [](const AircraftState& s) { EXPECT_DOUBLE_EQ(s.gpsDistanceNm->value, 0); }},
        FigureCase{
            "NoGps", {{Gps, ""}}, [](const AircraftState& s) { EXPECT_FALSE(s.gpsDistanceNm); }},
        FigureCase{"ClockFrozen",
                   {{"/sim/freeze/clock", "true"}},
                   [](const AircraftState& s) { EXPECT_EQ(s.paused, true); }},
        FigureCase{"MasterFrozen",
                   {{"/sim/freeze/master", "true"}},
                   [](const AircraftState& s) { EXPECT_EQ(s.paused, true); }},
        FigureCase{"NoFreezeFlags",
                   {{"/sim/freeze/master", ""}, {"/sim/freeze/clock", ""}},
                   [](const AircraftState& s) { EXPECT_FALSE(s.paused); }},
        FigureCase{"NoWind",
                   {{"/environment/wind-speed-kt", ""}},
                   [](const AircraftState& s) { EXPECT_FALSE(s.windSpeedKt); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Lines that do not answer what was asked next: the round is dropped whole, the state stays
// what the last good round said, and the next round counts again.
struct DoubtCase
{
    const char* name;
    std::function<std::vector<QByteArray>(std::vector<QByteArray>)> spoil;
};

class RoundDoubtTest : public testing::TestWithParam<DoubtCase>
{
};

TEST_P(RoundDoubtTest, DropsTheRound)
{
    PropertyRounds rounds;
    ASSERT_TRUE(Round(rounds, Answers().Lines(), 1));
    const AircraftState before = rounds.State();
    Answers wild;
    wild.values["/position/altitude-ft"] = "100000";
    wild.values["/instrumentation/airspeed-indicator/indicated-speed-kt"] = "20000";
    wild.values["/environment/wind-speed-kt"] = "270";
    EXPECT_FALSE(Round(rounds, GetParam().spoil(wild.Lines()), 2));
    EXPECT_EQ(rounds.State().altitudeFt->value, before.altitudeFt->value);
    EXPECT_EQ(rounds.State().indicatedAirspeedKt->value, before.indicatedAirspeedKt->value);
    EXPECT_EQ(rounds.State().windSpeedKt->value, before.windSpeedKt->value);
    EXPECT_EQ(rounds.State().altitudeFt->arrivedMs, 1);
    EXPECT_EQ(rounds.Counts().completedRounds, 1);

    // Whatever is left of the spoilt round is read as stray, then rounds count again.
    for (int i = 0; i < 3 && rounds.Awaiting(); ++i)
        rounds.Take("stray", 3);
    if (!rounds.Awaiting()) {
        EXPECT_TRUE(Round(rounds, Answers().Lines(), 4));
        EXPECT_EQ(rounds.State().altitudeFt->arrivedMs, 4);
    }
}

std::vector<QByteArray> Swapped(std::vector<QByteArray> lines)
{
    std::swap(lines[2], lines[3]);
    return lines;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, RoundDoubtTest,
    testing::Values(DoubtCase{"StrayLineFirst",
                              [](std::vector<QByteArray> lines) {
                                  lines.insert(lines.begin(), "/> 12345");
                                  return lines;
                              }},
                    DoubtCase{"AnswerForTheWrongProperty",
                              [](std::vector<QByteArray> lines) {
                                  lines.insert(lines.begin(),
                                               "/orientation/track-deg = '335' (double)");
                                  return lines;
                              }},
                    DoubtCase{"ForgedAnswerBeforeTheRealOne",
                              [](std::vector<QByteArray> lines) {
                                  lines.insert(lines.begin() + 1, lines[1]);
                                  return lines;
                              }},
                    DoubtCase{"AnswersOutOfOrder", Swapped},
                    DoubtCase{"WordForANumber",
                              [](std::vector<QByteArray> lines) {
                                  lines[2] =
                                      "/> /instrumentation/airspeed-indicator/indicated-speed-kt = "
                                      "'fast' (string)";
                                  return lines;
                              }},
                    DoubtCase{"NotANumber",
                              [](std::vector<QByteArray> lines) {
                                  lines[3] = "/> /velocities/groundspeed-kt = 'nan' (double)";
                                  return lines;
                              }},
                    DoubtCase{"BareValuesOfDataMode",
                              [](std::vector<QByteArray> lines) {
                                  lines[0] = "6590.5";
                                  return lines;
                              }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PropertyRounds, LinesBetweenRoundsAreStrayAndHarmless)
{
    PropertyRounds rounds;
    EXPECT_FALSE(rounds.Take("/position/altitude-ft = '1' (double)", 1));
    EXPECT_EQ(rounds.Counts().strayLines, 1);
    EXPECT_TRUE(Round(rounds, Answers().Lines()));
    EXPECT_DOUBLE_EQ(rounds.State().altitudeFt->value, 6590.5);
}

TEST(PropertyRounds, APauseIsAnsweredLikeARoundAndCountsNoFigure)
{
    PropertyRounds rounds;
    EXPECT_EQ(rounds.RequestPause(), QByteArray("run pause force-pause=true\r\n"));
    EXPECT_TRUE(rounds.StartRound().isEmpty()); // the pause is awaited first
    EXPECT_FALSE(rounds.Take("/> <completed>", 1));
    EXPECT_FALSE(rounds.Awaiting());
    EXPECT_EQ(rounds.Counts().strayLines, 0);

    // Asked while a round is answered: the round still counts, and the pause is awaited after.
    EXPECT_FALSE(rounds.StartRound().isEmpty());
    rounds.RequestPause();
    bool counted = false;
    for (const QByteArray& line : Answers().Lines())
        counted = rounds.Take(line, 2) || counted;
    EXPECT_TRUE(counted);
    EXPECT_TRUE(rounds.Awaiting());
    EXPECT_FALSE(rounds.Take("/> *failed*", 3));
    EXPECT_FALSE(rounds.Awaiting());
}

TEST(PropertyRounds, ResetForgetsTheStateAndWhatWasAsked)
{
    PropertyRounds rounds;
    ASSERT_TRUE(Round(rounds, Answers().Lines()));
    rounds.StartRound();
    rounds.Reset();
    EXPECT_FALSE(rounds.Awaiting());
    EXPECT_FALSE(rounds.State().altitudeFt);
}

// The paths of a reading: a route's waypoint identifiers.
QStringList WaypointIds(int count)
{
    QStringList paths;
    for (int i = 0; i < count; ++i)
        paths << QStringLiteral("/autopilot/route-manager/route/wp[%1]/id").arg(i);
    return paths;
}

// The server's answer to a reading's request: the path asked and an identifier as its value.
QByteArray IdAnswer(const QString& path)
{
    return "/> " + path.toLatin1() + " = 'WP" +
           path.section(u'[', 1).section(u']', 0, 0).toLatin1() + "' (string)";
}

TEST(PropertyRounds, AReadingGoesAFewRequestsAfterEachRound)
{
    PropertyRounds rounds;
    const QStringList paths = WaypointIds(50);
    ASSERT_TRUE(rounds.RequestReading(paths));
    EXPECT_FALSE(rounds.RequestReading(paths)); // one at a time
    qsizetype asked = 0;
    int roundsCounted = 0;
    while (asked < paths.size()) {
        const QList<QByteArray> requests = rounds.StartRound().split('\n');
        // The round's requests first, then the reading's share, a line end after each.
        const qsizetype share = requests.size() - 1 - qsizetype(FlightGearProperties().size());
        ASSERT_EQ(share, std::min<qsizetype>(PropertyRounds::ReadingRequestsPerRound,
                                             paths.size() - asked));
        std::vector<QByteArray> lines = Answers().Lines();
        for (qsizetype i = 0; i < share; ++i) {
            EXPECT_EQ(requests[qsizetype(FlightGearProperties().size()) + i],
                      "get " + paths[asked + i].toLatin1() + "\r");
            lines.push_back(IdAnswer(paths[asked + i]));
        }
        asked += share;
        bool counted = false;
        for (const QByteArray& line : lines)
            counted = rounds.Take(line, 1) || counted;
        roundsCounted += counted ? 1 : 0;
        EXPECT_FALSE(rounds.Awaiting());
        EXPECT_EQ(rounds.ReadingUnderWay(), asked < paths.size());
    }
    EXPECT_EQ(roundsCounted, 3); // the figures went on
    const std::optional<PropertyAnswers> read = rounds.TakeReading();
    ASSERT_TRUE(read);
    EXPECT_EQ(read->failure, QString());
    ASSERT_EQ(read->answers.size(), paths.size());
    EXPECT_EQ(read->answers.value(paths[37]), QStringLiteral("WP37"));
    EXPECT_FALSE(rounds.TakeReading());        // told once
    EXPECT_TRUE(rounds.RequestReading(paths)); // and another may be asked
}

TEST(PropertyRounds, ARequestThatIsNoPropertyIsNotSent)
{
    PropertyRounds rounds;
    const QString tooLong = QStringLiteral("/") + QString(300, u'a');
    for (const QStringList& paths :
         {QStringList(), QStringList{QStringLiteral("relative/path")},
          QStringList{QStringLiteral("/a b")}, QStringList{QStringLiteral("/a\r\nrun pause")},
          QStringList{QStringLiteral("/\u00e9")}, QStringList{tooLong},
          WaypointIds(PropertyRounds::MostReadingPaths + 1)}) {
        EXPECT_FALSE(rounds.RequestReading(paths)) << paths.value(0).toStdString();
        EXPECT_FALSE(rounds.ReadingUnderWay());
    }
    EXPECT_TRUE(rounds.RequestReading(WaypointIds(PropertyRounds::MostReadingPaths)));
}

struct ReadingFailureCase
{
    const char* name;
    std::function<void(PropertyRounds&, const QStringList&)> happen;
    QString failure;
};

class ReadingFailureTest : public testing::TestWithParam<ReadingFailureCase>
{
};

TEST_P(ReadingFailureTest, FailsTheReadingWholeAndKeepsTheFigures)
{
    PropertyRounds rounds;
    const QStringList paths = WaypointIds(3);
    ASSERT_TRUE(rounds.RequestReading(paths));
    ASSERT_TRUE(Round(rounds, Answers().Lines()));
    GetParam().happen(rounds, paths);
    const std::optional<PropertyAnswers> read = rounds.TakeReading();
    ASSERT_TRUE(read);
    EXPECT_EQ(read->failure, GetParam().failure);
    EXPECT_TRUE(read->answers.isEmpty());
    EXPECT_FALSE(rounds.ReadingUnderWay());
    EXPECT_FALSE(rounds.TakeReading());
}

const QString Mismatch = QStringLiteral("FlightGear's answers did not match the requests");

// clang-format off
INSTANTIATE_TEST_SUITE_P(Failures, ReadingFailureTest, testing::Values(
    ReadingFailureCase{"AnAnswerSkipped", [](PropertyRounds& r, const QStringList& p) {
        r.Take(IdAnswer(p[0]), 1); r.Take(IdAnswer(p[2]), 1); }, Mismatch},
    ReadingFailureCase{"OutOfOrder", [](PropertyRounds& r, const QStringList& p) {
        r.Take(IdAnswer(p[1]), 1); r.Take(IdAnswer(p[0]), 1); r.Take(IdAnswer(p[2]), 1); }, Mismatch},
    ReadingFailureCase{"ConnectionMadeAgain", [](PropertyRounds& r, const QStringList& p) {
        r.Take(IdAnswer(p[0]), 1); r.Reset(); },
        QStringLiteral("the connection to FlightGear was made again")},
    ReadingFailureCase{"Failed", [](PropertyRounds& r, const QStringList&) {
        r.FailReading(QStringLiteral("Connection refused")); }, QStringLiteral("Connection refused")}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(PropertyRounds, AReadingsTextsAreNoDoubtForTheFigures)
{
    PropertyRounds rounds;
    ASSERT_TRUE(rounds.RequestReading({QStringLiteral("/sim/description")}));
    rounds.StartRound();
    bool counted = false;
    std::vector<QByteArray> lines = Answers().Lines();
    lines.push_back("/> /sim/description = 'Cessna 172P' (string)");
    for (const QByteArray& line : lines)
        counted = rounds.Take(line, 1) || counted;
    EXPECT_TRUE(counted);
    EXPECT_EQ(rounds.TakeReading()->answers.value(QStringLiteral("/sim/description")),
              QStringLiteral("Cessna 172P"));
    // A failed reading's answers still on their way are stray lines, and the rounds go on.
    ASSERT_TRUE(rounds.RequestReading({QStringLiteral("/sim/description")}));
    rounds.StartRound();
    rounds.FailReading(QStringLiteral("ended"));
    counted = false;
    for (const QByteArray& line : lines)
        counted = rounds.Take(line, 2) || counted;
    EXPECT_TRUE(counted);
    EXPECT_EQ(rounds.Counts().strayLines, 1);
}

// What a real FlightGear 2020.3 answered, recorded by tests/desktop/flightgear.sh.
class FlightGearTranscript : public testing::Test
{
protected:
    void SetUp() override
    {
        exchanges = ReadTranscript(QStringLiteral(FLIGHTGEAR_TRANSCRIPT));
        ASSERT_FALSE(exchanges.empty());
    }

    // The bytes that answered the exchanges from `first` on, up to but not including `last`.
    QByteArray Answers(size_t first, size_t last) const
    {
        QByteArray bytes;
        for (size_t i = first; i < last && i < exchanges.size(); ++i)
            bytes += exchanges[i].answer;
        return bytes;
    }

    // Feeds the bytes through the splitter into the rounds, as the source does.
    bool Feed(PropertyRounds& rounds, const QByteArray& bytes, qint64 nowMs)
    {
        LineSplitter splitter;
        bool counted = false;
        for (const QByteArray& line : splitter.Take(bytes))
            counted = rounds.Take(line, nowMs) || counted;
        EXPECT_FALSE(splitter.Overran());
        return counted;
    }

    std::vector<Exchange> exchanges;
};

// The link's requests are the ones recorded: when they change, the transcript is recorded
// again (tests/desktop/flightgear.sh build/varelo tests/link/flightgear-2020.3.transcript).
TEST_F(FlightGearTranscript, HoldsARoundOfTheLinksRequests)
{
    const size_t round = FlightGearProperties().size();
    ASSERT_GE(exchanges.size(), 2 * round + 2);
    for (size_t i = 0; i < round; ++i) {
        const QByteArray request = GetRequest(FlightGearProperties()[i]).trimmed();
        EXPECT_EQ(exchanges[i].request, request);
        EXPECT_EQ(exchanges[round + 1 + i].request, request);
    }
    EXPECT_EQ(exchanges[round].request + "\r\n", PauseRequest());
}

TEST_F(FlightGearTranscript, ReplayedGivesWhatFlightGearSaid)
{
    const size_t round = FlightGearProperties().size();
    PropertyRounds rounds;
    rounds.StartRound();
    ASSERT_TRUE(Feed(rounds, Answers(0, round), 1));
    const AircraftState& state = rounds.State();
    // The altimeter, 106 ft below the true altitude (6486.40018) over BIKF that day.
    EXPECT_DOUBLE_EQ(state.altitudeFt->value, 6380.51288);
    EXPECT_EQ(state.altitudeSource, AltitudeSource::Altimeter);
    EXPECT_DOUBLE_EQ(state.indicatedAirspeedKt->value, 83.00842388);
    EXPECT_DOUBLE_EQ(state.groundSpeedKt->value, 74.22252743);
    EXPECT_DOUBLE_EQ(state.verticalSpeedFpm->value, -8.828911656 * 60);
    EXPECT_DOUBLE_EQ(state.trackDegTrue->value, 300.5692148);
    EXPECT_DOUBLE_EQ(state.windFromDegTrue->value, 249.9999981); // --wind=250@25
    EXPECT_DOUBLE_EQ(state.windSpeedKt->value, 25);
    EXPECT_FALSE(state.gpsDistanceNm); // -1: no active waypoint
    EXPECT_DOUBLE_EQ(state.latitudeDeg->value, 64.0047012);
    EXPECT_DOUBLE_EQ(state.longitudeDeg->value, -22.64156076);
    EXPECT_DOUBLE_EQ(state.simulatorTimeSec->value, 118.6583333);
    EXPECT_EQ(state.paused, false);

    rounds.RequestPause();
    EXPECT_FALSE(Feed(rounds, Answers(round, round + 1), 2));
    EXPECT_FALSE(rounds.Awaiting());
    rounds.StartRound();
    ASSERT_TRUE(Feed(rounds, Answers(round + 1, 2 * round + 1), 3));
    EXPECT_EQ(rounds.State().paused, true);
    EXPECT_DOUBLE_EQ(rounds.State().simulatorTimeSec->value, 119.3666667);
    EXPECT_EQ(rounds.Counts().completedRounds, 2);
    EXPECT_EQ(rounds.Counts().strayLines, 0);
}

} // namespace
