#include "DescentMonitor.h"

namespace varelo {

namespace {

constexpr double MsPerHour = 3'600'000;

DescentStage stageOf(const Rejoin& r)
{
    switch (r.kind) {
    case RejoinKind::BeforeTop:
        return DescentStage::BeforeTop;
    case RejoinKind::LevelOff:
        return DescentStage::Below;
    case RejoinKind::Descend:
    case RejoinKind::Unreachable:
    case RejoinKind::NoDescent:
    case RejoinKind::BeyondDrawing:
        return DescentStage::Above;
    case RejoinKind::NoAnswer:
    case RejoinKind::OnPath:
        break;
    }
    return DescentStage::OnPath;
}

} // namespace

DescentProgress FollowDescent(const DescentPlan& plan, const AircraftPosition& aircraft)
{
    DescentProgress progress;
    progress.MilesToTop = aircraft.DistanceNm - plan.TopOfDescentNm;
    if (aircraft.DistanceNm <= 0) {
        progress.Stage = DescentStage::AtFix;
        return progress;
    }
    const std::optional<double> groundSpeedKt =
        aircraft.GroundSpeedKt > 0 ? std::optional<double>(aircraft.GroundSpeedKt) : std::nullopt;
    progress.rejoin = rejoinPlan(plan, {aircraft.AltitudeFt, aircraft.DistanceNm, groundSpeedKt});
    // Figures beyond any picture say so, on the side of the top of descent they are on.
    const bool beyond = progress.rejoin.kind == RejoinKind::BeyondDrawing;
    progress.Stage =
        beyond && progress.MilesToTop > 0 ? DescentStage::BeforeTop : stageOf(progress.rejoin);
    return progress;
}

double CountDownNm(double distanceNm, double groundSpeedKt, qint64 elapsedMs)
{
    if (groundSpeedKt <= 0 || elapsedMs <= 0)
        return distanceNm;
    return distanceNm - groundSpeedKt * double(elapsedMs) / MsPerHour;
}

} // namespace varelo
