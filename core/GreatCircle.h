#pragma once

namespace varelo {

/// A place on the earth in decimal degrees: north and east positive.
struct GeoPoint
{
    double latitudeDeg = 0;
    double longitudeDeg = 0;
    bool operator==(const GeoPoint&) const = default;
};

/// The earth as a sphere of its mean radius (6,371.0 km): its distances are within half a
/// percent of the ellipsoid's, far less than a route's legs differ from the paths flown.
inline constexpr double EarthRadiusNm = 6371.0088 / 1.852;

/// True for a latitude within -90..90 and a longitude within -180..180 (both ends included).
bool isValidPoint(const GeoPoint& point);

/// The great-circle distance, exact to rounding at any distance, the poles and the antimeridian
/// included (the haversine written with atan2, which keeps its digits near and far alike).
double greatCircleNm(const GeoPoint& from, const GeoPoint& to);

/// The true course leaving `from` for `to`, 0 to 360; 0 where the two are one place.
double initialCourseDeg(const GeoPoint& from, const GeoPoint& to);

/// Where a point lies against the great circle through a leg's two ends.
struct LegProjection
{
    double alongNm = 0;      // from the leg's start, clamped to the leg: 0 to its length
    double offTrackNm = 0;   // from the nearest point of the leg, never negative
    double crossTrackNm = 0; // from the leg's great circle: positive right of the course
};

/// Projects the point onto the leg from `from` to `to`; a point beyond an end is nearest to
/// that end.
LegProjection projectOnLeg(const GeoPoint& from, const GeoPoint& to, const GeoPoint& point);

} // namespace varelo
