#include "GreatCircle.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace varelo {

namespace {

double radians(double degrees)
{
    return degrees * std::numbers::pi / 180;
}

double degrees(double radians)
{
    return radians * 180 / std::numbers::pi;
}

// The central angle between two places, in radians.
double centralAngle(const GeoPoint& from, const GeoPoint& to)
{
    const double phi1 = radians(from.latitudeDeg);
    const double phi2 = radians(to.latitudeDeg);
    const double sinHalfPhi = std::sin((phi2 - phi1) / 2);
    const double sinHalfLambda = std::sin(radians(to.longitudeDeg - from.longitudeDeg) / 2);
    const double a =
        sinHalfPhi * sinHalfPhi + std::cos(phi1) * std::cos(phi2) * sinHalfLambda * sinHalfLambda;
    return 2 * std::atan2(std::sqrt(a), std::sqrt(std::max(0.0, 1 - a)));
}

// The initial course in radians, -pi to pi.
double courseRadians(const GeoPoint& from, const GeoPoint& to)
{
    const double phi1 = radians(from.latitudeDeg);
    const double phi2 = radians(to.latitudeDeg);
    const double deltaLambda = radians(to.longitudeDeg - from.longitudeDeg);
    const double y = std::sin(deltaLambda) * std::cos(phi2);
    const double x =
        std::cos(phi1) * std::sin(phi2) - std::sin(phi1) * std::cos(phi2) * std::cos(deltaLambda);
    return std::atan2(y, x);
}

} // namespace

bool isValidPoint(const GeoPoint& point)
{
    return point.latitudeDeg >= -90 && point.latitudeDeg <= 90 && point.longitudeDeg >= -180 &&
           point.longitudeDeg <= 180;
}

double greatCircleNm(const GeoPoint& from, const GeoPoint& to)
{
    return centralAngle(from, to) * EarthRadiusNm;
}

double initialCourseDeg(const GeoPoint& from, const GeoPoint& to)
{
    if (centralAngle(from, to) == 0)
        return 0;
    const double course = degrees(courseRadians(from, to));
    return course < 0 ? course + 360 : course;
}

LegProjection projectOnLeg(const GeoPoint& from, const GeoPoint& to, const GeoPoint& point)
{
    const double legAngle = centralAngle(from, to);
    const double toPoint = centralAngle(from, point);
    LegProjection p;
    if (legAngle == 0 || toPoint == 0) {
        p.offTrackNm = toPoint * EarthRadiusNm;
        return p;
    }
    const double bearingDifference = courseRadians(from, point) - courseRadians(from, to);
    const double crossAngle = std::asin(std::sin(toPoint) * std::sin(bearingDifference));
    // Along the great circle to the foot of the perpendicular; behind the start when the point
    // lies more than a right angle off the course.
    const double cosCross = std::cos(crossAngle);
    double alongAngle = std::acos(std::clamp(std::cos(toPoint) / cosCross, -1.0, 1.0));
    if (std::cos(bearingDifference) < 0)
        alongAngle = -alongAngle;
    p.crossTrackNm = crossAngle * EarthRadiusNm;
    if (alongAngle <= 0) {
        p.offTrackNm = toPoint * EarthRadiusNm;
    } else if (alongAngle >= legAngle) {
        p.alongNm = legAngle * EarthRadiusNm;
        p.offTrackNm = greatCircleNm(to, point);
    } else {
        p.alongNm = alongAngle * EarthRadiusNm;
        p.offTrackNm = std::fabs(p.crossTrackNm);
    }
    return p;
}

} // namespace varelo
