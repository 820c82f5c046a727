#include "LinkWatch.h"

#include <gtest/gtest.h>

using namespace varelo;

namespace {

enum class Event { Start, Data, Fail, Misbehave, Stop, Tick };

struct Step
{
    Event event;
    qint64 atMs;
    LinkPhase phase;          // after the event
    bool resubscribe = false; // what Tick answered
};

struct WatchCase
{
    const char* name;
    std::vector<Step> steps;
};

class LinkWatchTest : public testing::TestWithParam<WatchCase>
{
};

TEST_P(LinkWatchTest, FollowsTheLink)
{
    LinkWatch watch;
    for (size_t i = 0; i < GetParam().steps.size(); ++i) {
        const Step& step = GetParam().steps[i];
        bool resubscribe = false;
        switch (step.event) {
        case Event::Start:
            watch.Start(step.atMs);
            break;
        case Event::Data:
            watch.Data(step.atMs);
            break;
        case Event::Fail:
            watch.Fail(QStringLiteral("Network unreachable"));
            break;
        case Event::Misbehave:
            watch.Fail(QStringLiteral("an endless line"), Retry::BackOff);
            break;
        case Event::Stop:
            watch.Stop();
            break;
        case Event::Tick:
            resubscribe = watch.Tick(step.atMs);
            break;
        }
        EXPECT_EQ(watch.Phase(), step.phase) << "step " << i;
        EXPECT_EQ(resubscribe, step.resubscribe) << "step " << i;
    }
}

using E = Event;
using P = LinkPhase;

// clang-format off
INSTANTIATE_TEST_SUITE_P(Sequences, LinkWatchTest, testing::Values(
    WatchCase{"OffStaysOff", {
        {E::Tick, 100000, P::Off}, {E::Data, 100000, P::Off}, {E::Fail, 0, P::Off}}},
    WatchCase{"WaitingResubscribesEvery5s", {
        {E::Start, 0, P::Waiting}, {E::Tick, 4999, P::Waiting}, {E::Tick, 5000, P::Waiting, true},
        {E::Tick, 9999, P::Waiting}, {E::Tick, 10000, P::Waiting, true}}},
    WatchCase{"DataReceivesUntil3sOfSilence", {
        {E::Start, 0, P::Waiting}, {E::Data, 200, P::Receiving}, {E::Tick, 3199, P::Receiving},
        {E::Data, 3100, P::Receiving}, {E::Tick, 6099, P::Receiving}, {E::Tick, 6100, P::Lost}}},
    WatchCase{"LossResubscribes5sAfterTheLastData", {
        {E::Start, 0, P::Waiting}, {E::Data, 60000, P::Receiving}, {E::Tick, 63000, P::Lost},
        {E::Tick, 64999, P::Lost}, {E::Tick, 65000, P::Lost, true}, {E::Tick, 70000, P::Lost, true}}},
    WatchCase{"DataAfterLossResumes", {
        {E::Start, 0, P::Waiting}, {E::Data, 10, P::Receiving}, {E::Tick, 3010, P::Lost},
        {E::Data, 4000, P::Receiving}, {E::Tick, 6999, P::Receiving}}},
    WatchCase{"FailureRetriesAndRecovers", {
        {E::Start, 0, P::Waiting}, {E::Fail, 10, P::Failed}, {E::Tick, 5000, P::Failed, true},
        {E::Data, 5100, P::Receiving}}},
    WatchCase{"AMisbehavingPeerIsRetriedLaterAndLater", {
        {E::Start, 0, P::Waiting}, {E::Misbehave, 10, P::Failed}, {E::Tick, 9999, P::Failed},
        {E::Tick, 10000, P::Failed, true}, {E::Misbehave, 10010, P::Failed},
        {E::Tick, 29999, P::Failed}, {E::Tick, 30000, P::Failed, true},
        {E::Misbehave, 30010, P::Failed}, {E::Misbehave, 30020, P::Failed},
        {E::Misbehave, 30030, P::Failed}, {E::Tick, 109999, P::Failed},
        {E::Tick, 110000, P::Failed, true}, {E::Misbehave, 110010, P::Failed},
        {E::Tick, 190000, P::Failed, true}}},
    WatchCase{"DataEndsTheBackOff", {
        {E::Start, 0, P::Waiting}, {E::Misbehave, 10, P::Failed}, {E::Tick, 10000, P::Failed, true},
        {E::Data, 10100, P::Receiving}, {E::Fail, 10200, P::Failed}, {E::Tick, 15099, P::Failed},
        {E::Tick, 15100, P::Failed, true}}},
    WatchCase{"StopEndsEverything", {
        {E::Start, 0, P::Waiting}, {E::Data, 10, P::Receiving}, {E::Stop, 20, P::Off},
        {E::Tick, 100000, P::Off}}},
    WatchCase{"RestartWaitsAfresh", {
        {E::Start, 0, P::Waiting}, {E::Data, 10, P::Receiving}, {E::Stop, 20, P::Off},
        {E::Start, 30000, P::Waiting}, {E::Tick, 34999, P::Waiting}, {E::Tick, 35000, P::Waiting, true}}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

struct StatusCase
{
    LinkPhase phase;
    const char* text;
};

TEST(LinkStatusText, SaysWhatTheUserSees)
{
    const QString endpoint = QStringLiteral("X-Plane 127.0.0.1:49000");
    const QString reason = QStringLiteral("Connection refused");
    // clang-format off
    for (const StatusCase& c : {
             StatusCase{LinkPhase::Receiving, "X-Plane 127.0.0.1:49000: receiving"},
             StatusCase{LinkPhase::Waiting,   "X-Plane 127.0.0.1:49000: waiting for data"},
             StatusCase{LinkPhase::Lost,      "X-Plane 127.0.0.1:49000: no data for 3 s"},
             StatusCase{LinkPhase::Failed,    "X-Plane 127.0.0.1:49000: Connection refused"},
             StatusCase{LinkPhase::Off,       "X-Plane 127.0.0.1:49000: not linked"}})
        EXPECT_EQ(LinkStatusText(endpoint, c.phase, reason).toStdString(), c.text);
    // clang-format on
}

TEST(LinkWatch, KeepsTheFailureReasonUntilDataComes)
{
    LinkWatch watch;
    watch.Start(0);
    watch.Fail(QStringLiteral("Host not found"));
    EXPECT_EQ(watch.FailureReason(), QStringLiteral("Host not found"));
    watch.Data(10);
    EXPECT_TRUE(watch.FailureReason().isEmpty());
}

} // namespace
