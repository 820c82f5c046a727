#include "SimBriefFile.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace varelo;

namespace {

// The elements of a SimBrief OFP the route needs, amid others it leaves alone, laid out as
// SimBrief's XML is: one element a line.
const QByteArray Ofp = R"(<?xml version="1.0" encoding="UTF-8"?>
<OFP>
 <fetch>
  <userid>1</userid>
  <status>Success</status>
 </fetch>
 <general>
  <icao_airline>VAR</icao_airline>
  <initial_altitude>36000</initial_altitude>
 </general>
 <origin>
  <icao_code>EBBR</icao_code>
  <pos_lat>50.901389</pos_lat>
  <pos_long>4.484444</pos_long>
 </origin>
 <destination>
  <icao_code>LEMD</icao_code>
  <elevation>1998</elevation>
  <plan_rwy>32L</plan_rwy>
  <pos_lat>40.471926</pos_lat>
  <pos_long>-3.562640</pos_long>
 </destination>
 <navlog>
  <fix>
   <ident>KOK</ident>
   <name>KOKSY</name>
   <type>vor</type>
   <pos_lat>51.094528</pos_lat>
   <pos_long>2.652836</pos_long>
   <altitude_feet>21000</altitude_feet>
  </fix>
  <fix>
   <ident>TOC</ident>
   <name>TOP OF CLIMB</name>
   <type>ltlg</type>
   <pos_lat>50.5</pos_lat>
   <pos_long>2.1</pos_long>
  </fix>
  <fix>
   <ident>TOD</ident>
   <name>TOP OF DESCENT</name>
   <type>ltlg</type>
   <pos_lat>41.9</pos_lat>
   <pos_long>-3.1</pos_long>
  </fix>
  <fix>
   <ident>TOBEK</ident>
   <type>wpt</type>
   <pos_lat>41.25</pos_lat>
   <pos_long>-3.45</pos_long>
   <is_sid_star>1</is_sid_star>
  </fix>
  <fix>
   <ident>LEMD</ident>
   <type>apt</type>
   <pos_lat>40.471926</pos_lat>
   <pos_long>-3.562640</pos_long>
  </fix>
 </navlog>
 <alternate_navlog>
  <fix>
   <ident>LEVD</ident>
   <pos_lat>41.7</pos_lat>
   <pos_long>-4.85</pos_long>
  </fix>
 </alternate_navlog>
</OFP>
)";

TEST(SimBriefFile, ReadsTheFixesTheCruiseAndTheDestination)
{
    const RouteRead read = readSimBriefOfp(Ofp);
    ASSERT_TRUE(read.route) << read.error.toStdString();
    const Route& r = *read.route;
    ASSERT_EQ(r.waypoints.size(), 3u); // the top of climb and of descent are SimBrief's own
    EXPECT_EQ(r.waypoints[0].name, QStringLiteral("KOK"));
    EXPECT_EQ(r.waypoints[1].position, (GeoPoint{41.25, -3.45}));
    EXPECT_EQ(r.runway().name, QStringLiteral("32L"));
    EXPECT_EQ(r.runway().position, (GeoPoint{40.471926, -3.562640}));
    EXPECT_EQ(r.cruiseAltitudeFt, 36000);
    EXPECT_EQ(r.thresholdElevationFt, 1998);
    EXPECT_EQ(r.waypoints[0].altitude.kind, AltitudeKind::None);
}

TEST(SimBriefFile, EndsAtTheDestinationWhenTheFixesStopShortOfIt)
{
    QByteArray ofp = Ofp;
    ofp.replace("<ident>LEMD</ident>", "<ident>PINAR</ident>");
    ofp.replace("<plan_rwy>32L</plan_rwy>", "");
    const RouteRead read = readSimBriefOfp(ofp);
    ASSERT_TRUE(read.route) << read.error.toStdString();
    ASSERT_EQ(read.route->waypoints.size(), 4u);
    EXPECT_EQ(read.route->waypoints[2].name, QStringLiteral("PINAR"));
    EXPECT_EQ(read.route->runway().name, QStringLiteral("LEMD"));
}

struct BadOfp
{
    const char* name;
    const char* from;
    const char* to;
    const char* error;
};

void PrintTo(const BadOfp& c, std::ostream* os)
{
    *os << c.name;
}

class BadOfps : public testing::TestWithParam<BadOfp>
{
};

TEST_P(BadOfps, AreRefusedNamingTheLine)
{
    QByteArray ofp = Ofp;
    ofp.replace(GetParam().from, GetParam().to);
    const RouteRead read = readSimBriefOfp(ofp);
    EXPECT_FALSE(read.route);
    EXPECT_EQ(read.error, QString::fromUtf8(GetParam().error));
}

INSTANTIATE_TEST_SUITE_P(
    SimBriefFile, BadOfps,
    testing::Values(BadOfp{"NotAnOfp", "<OFP>", "<PLAN>",
                           "Line 2: not a SimBrief flight plan (OFP)"},
                    BadOfp{"BrokenXml", "</general>", "</generall>",
                           "Line 10: Opening and ending tag mismatch."},
                    BadOfp{"BadLatitude", "<pos_lat>41.25</pos_lat>", "<pos_lat>north</pos_lat>",
                           "Line 49: 'north' is not a latitude"},
                    BadOfp{"NoIdent", "<ident>TOBEK</ident>", "", "Line 46: no <ident>"},
                    BadOfp{"NoCruise", "<initial_altitude>36000</initial_altitude>", "",
                           "Line 1: no <general><initial_altitude>"},
                    BadOfp{"SimBriefRefused", "<status>Success</status>",
                           "<status>Error: Unknown UserID</status>",
                           "Line 5: SimBrief says: Error: Unknown UserID"}),
    [](const testing::TestParamInfo<BadOfp>& info) { return std::string(info.param.name); });

TEST(SimBriefFile, ANavlogMissingIsSaidPlainly)
{
    QByteArray ofp = Ofp;
    ofp.replace("<navlog>", "<navlog_old>").replace("</navlog>", "</navlog_old>");
    EXPECT_EQ(readSimBriefOfp(ofp).error,
              QStringLiteral("Line 1: no <navlog>: the flight plan holds no route"));
}

TEST(SimBriefFile, ExpandsNoEntityBeyondTheReadersLimit)
{
    // A billion laughs: Qt's reader stops expanding and the file is refused, not read forever.
    QByteArray bomb = "<?xml version=\"1.0\"?><!DOCTYPE OFP [<!ENTITY a \"aaaaaaaaaa\">";
    char previous = 'a';
    for (char name = 'b'; name <= 'j'; ++name) {
        bomb += QByteArray("<!ENTITY ") + name + " \"" +
                QByteArray(10, '&').replace("&", QByteArray("&") + previous + ";") + "\">";
        previous = name;
    }
    bomb += "]><OFP><general><initial_altitude>&j;</initial_altitude></general></OFP>";
    const RouteRead read = readSimBriefOfp(bomb);
    EXPECT_FALSE(read.route);
    EXPECT_TRUE(read.error.startsWith(QStringLiteral("Line 1: "))) << read.error.toStdString();
}

} // namespace
