#include "GreatCircle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace varelo;

namespace {

// A degree of a great circle on the sphere of the mean radius.
const double DegreeNm = EarthRadiusNm * std::numbers::pi / 180;

struct DistanceCase
{
    const char* name;
    GeoPoint from;
    GeoPoint to;
    double distanceNm;
    double courseDeg;
};

void PrintTo(const DistanceCase& c, std::ostream* os)
{
    *os << c.name;
}

class Distances : public testing::TestWithParam<DistanceCase>
{
};

TEST_P(Distances, AndCoursesAgreeWithTheSphere)
{
    const DistanceCase& c = GetParam();
    EXPECT_NEAR(greatCircleNm(c.from, c.to), c.distanceNm, 1e-6 * std::max(1.0, c.distanceNm));
    EXPECT_NEAR(greatCircleNm(c.to, c.from), c.distanceNm, 1e-6 * std::max(1.0, c.distanceNm));
    EXPECT_NEAR(initialCourseDeg(c.from, c.to), c.courseDeg, 1e-6);
}

// The Sydney-Auckland figure by the spherical law of cosines, worked by hand.
double lawOfCosinesNm(GeoPoint a, GeoPoint b)
{
    const double r = std::numbers::pi / 180;
    return std::acos(std::sin(a.latitudeDeg * r) * std::sin(b.latitudeDeg * r) +
                     std::cos(a.latitudeDeg * r) * std::cos(b.latitudeDeg * r) *
                         std::cos((b.longitudeDeg - a.longitudeDeg) * r)) *
           EarthRadiusNm;
}

INSTANTIATE_TEST_SUITE_P(
    GreatCircle, Distances,
    testing::Values(DistanceCase{"EastAlongTheEquator", {0, 10}, {0, 11}, DegreeNm, 90},
                    DistanceCase{
                        "WestAcrossTheAntimeridian", {0, -179.5}, {0, 179.5}, DegreeNm, 270},
                    DistanceCase{"EastAcrossTheAntimeridian",
                                 {-40, 179.5},
                                 {-40, -179.5},
                                 lawOfCosinesNm({-40, 179.5}, {-40, -179.5}),
                                 90.3213986},
                    DistanceCase{"NorthOverThePole", {89, 0}, {89, 180}, 2 * DegreeNm, 0},
                    DistanceCase{"SouthAlongAMeridian", {-10, -70}, {-11, -70}, DegreeNm, 180},
                    DistanceCase{"OnePlace", {51.47, -0.45}, {51.47, -0.45}, 0, 0},
                    DistanceCase{"AcrossTheTasmanSea",
                                 {-33.9461, 151.1772},
                                 {-37.0082, 174.7850},
                                 lawOfCosinesNm({-33.9461, 151.1772}, {-37.0082, 174.7850}),
                                 105.8405337}),
    [](const testing::TestParamInfo<DistanceCase>& info) { return std::string(info.param.name); });

TEST(GreatCircle, KeepsItsDigitsForAMetreAndHalfTheWorld)
{
    // A tenth of a second of latitude (about 3 m), where the law of cosines loses its digits.
    EXPECT_NEAR(greatCircleNm({45, 7}, {45 + 0.1 / 3600, 7}), DegreeNm * 0.1 / 3600, 1e-9);
    EXPECT_NEAR(greatCircleNm({0, 0}, {0, 180}), 180 * DegreeNm, 1e-6);
}

TEST(GreatCircle, RefusesPointsOffTheGlobe)
{
    EXPECT_TRUE(isValidPoint({-90, 180}));
    EXPECT_FALSE(isValidPoint({90.5, 0}));
    EXPECT_FALSE(isValidPoint({0, -180.01}));
    EXPECT_FALSE(isValidPoint({std::nan(""), 0}));
}

struct ProjectionCase
{
    const char* name;
    GeoPoint from;
    GeoPoint to;
    GeoPoint point;
    double alongNm;
    double offTrackNm;
    double crossTrackNm;
};

void PrintTo(const ProjectionCase& c, std::ostream* os)
{
    *os << c.name;
}

class Projections : public testing::TestWithParam<ProjectionCase>
{
};

TEST_P(Projections, PlaceThePointOnTheLeg)
{
    const ProjectionCase& c = GetParam();
    const LegProjection p = projectOnLeg(c.from, c.to, c.point);
    EXPECT_NEAR(p.alongNm, c.alongNm, 1e-3);
    EXPECT_NEAR(p.offTrackNm, c.offTrackNm, 1e-3);
    EXPECT_NEAR(p.crossTrackNm, c.crossTrackNm, 1e-3);
}

// Eastbound along the equator, a mile is a minute of arc there.
const double Minute = 1 / DegreeNm;

INSTANTIATE_TEST_SUITE_P(
    GreatCircle, Projections,
    testing::Values(
        ProjectionCase{"OnTheLegHalfway", {0, 0}, {0, 1}, {0, 0.5}, DegreeNm / 2, 0, 0},
        ProjectionCase{"RightOfTheCourseIsSouthGoingEast",
                       {0, 0},
                       {0, 1},
                       {-Minute, 0.25},
                       DegreeNm / 4,
                       1,
                       1},
        ProjectionCase{"LeftOfTheCourse", {0, 0}, {0, 1}, {Minute, 0.75}, DegreeNm * 0.75, 1, -1},
        ProjectionCase{"BehindTheStart", {0, 0}, {0, 1}, {0, -0.5}, 0, DegreeNm / 2, 0},
        ProjectionCase{"BeyondTheEnd", {0, 0}, {0, 1}, {0, 1.5}, DegreeNm, DegreeNm / 2, 0},
        ProjectionCase{
            "AcrossTheAntimeridian", {0, 179.5}, {0, -179.5}, {0, 180}, DegreeNm / 2, 0, 0}),
    [](const testing::TestParamInfo<ProjectionCase>& info) {
        return std::string(info.param.name);
    });

} // namespace
