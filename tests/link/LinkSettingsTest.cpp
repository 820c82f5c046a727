#include "LinkSettings.h"

#include <gtest/gtest.h>

using namespace varelo;

namespace {

struct LineCase
{
    const char* name;
    const char16_t* line;
    std::optional<LinkSettings> settings;
};

LinkSettings Link(Simulator simulator, const char16_t* host, quint16 port)
{
    return {simulator, QString::fromUtf16(host), port};
}

class ParseLinkLineTest : public testing::TestWithParam<LineCase>
{
};

TEST_P(ParseLinkLineTest, ReadsTheLinkOrNone)
{
    EXPECT_EQ(ParseLinkLine(QString::fromUtf16(GetParam().line)), GetParam().settings);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Lines, ParseLinkLineTest, testing::Values(
    LineCase{"XPlane",            u"X-Plane 127.0.0.1 49000",         Link(Simulator::XPlane, u"127.0.0.1", 49000)},
    LineCase{"FlightGear",        u"FlightGear 127.0.0.1 5401",       Link(Simulator::FlightGear, u"127.0.0.1", 5401)},
    LineCase{"AnyCaseAndBlanks",  u"  x-plane\t192.168.1.20   49001 ", Link(Simulator::XPlane, u"192.168.1.20", 49001)},
    LineCase{"HostName",          u"FlightGear sim-pc.local 5401",    Link(Simulator::FlightGear, u"sim-pc.local", 5401)},
    LineCase{"FullyQualified",    u"FlightGear sim.example.org. 1",   Link(Simulator::FlightGear, u"sim.example.org.", 1)},
    LineCase{"Ipv6",              u"X-Plane ::1 65535",               Link(Simulator::XPlane, u"::1", 65535)},
    LineCase{"Empty",             u"",                                std::nullopt},
    LineCase{"OnlyName",          u"X-Plane",                         std::nullopt},
    LineCase{"NoPort",            u"X-Plane 127.0.0.1",               std::nullopt},
    LineCase{"FourFields",        u"X-Plane 127.0.0.1 49000 1",       std::nullopt},
    LineCase{"UnknownSimulator",  u"MSFS 127.0.0.1 500",              std::nullopt},
    LineCase{"PortZero",          u"X-Plane 127.0.0.1 0",             std::nullopt},
    LineCase{"PortTooBig",        u"X-Plane 127.0.0.1 65536",         std::nullopt},
    LineCase{"PortHuge",          u"X-Plane 127.0.0.1 99999999999",   std::nullopt},
    LineCase{"PortSigned",        u"X-Plane 127.0.0.1 +49000",        std::nullopt},
    LineCase{"PortNegative",      u"X-Plane 127.0.0.1 -1",            std::nullopt},
    LineCase{"PortArabicDigits",  u"X-Plane 127.0.0.1 \u0664\u0669",  std::nullopt},
    LineCase{"HostWithSlash",     u"X-Plane http://x 49000",          std::nullopt},
    LineCase{"HostUnderscore",    u"X-Plane sim_pc 49000",            std::nullopt},
    LineCase{"HostLeadingHyphen", u"X-Plane -sim 49000",              std::nullopt},
    LineCase{"HostEmptyLabel",    u"X-Plane sim..local 49000",        std::nullopt},
    LineCase{"HostNonAscii",      u"X-Plane s\u00efm 49000",          std::nullopt},
    LineCase{"HostWithPort",      u"X-Plane 127.0.0.1:49000 49000",   std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(ParseLinkLine, RefusesAnOverlongHostName)
{
    const QString label(63, u'a');
    const QString longest = label + u'.' + label + u'.' + label + u'.' + QString(61, u'b');
    ASSERT_EQ(longest.size(), 253);
    EXPECT_TRUE(ParseLinkLine(QStringLiteral("X-Plane ") + longest + QStringLiteral(" 49000")));
    EXPECT_FALSE(ParseLinkLine(QStringLiteral("X-Plane ") + longest + QStringLiteral("b 49000")));
    EXPECT_FALSE(
        ParseLinkLine(QStringLiteral("X-Plane ") + QString(64, u'a') + QStringLiteral(" 49000")));
}

TEST(ParseLinkLine, SurvivesAMegabyteOfNoise)
{
    EXPECT_FALSE(ParseLinkLine(QString(1 << 20, u'\u00ff')));
    EXPECT_FALSE(
        ParseLinkLine(QStringLiteral("X-Plane ") + QString(1 << 20, u'a') + QStringLiteral(" 1")));
}

TEST(FormatLinkLine, WritesWhatParseReadsBack)
{
    for (const LinkSettings& settings :
         {Link(Simulator::XPlane, u"127.0.0.1", 49000),
          Link(Simulator::FlightGear, u"127.0.0.1", 5401), Link(Simulator::XPlane, u"::1", 1)}) {
        EXPECT_EQ(ParseLinkLine(FormatLinkLine(settings)), settings);
    }
    EXPECT_EQ(FormatLinkLine(Link(Simulator::XPlane, u"127.0.0.1", 49000)),
              QStringLiteral("X-Plane 127.0.0.1 49000"));
    EXPECT_EQ(FormatLinkLine(Link(Simulator::FlightGear, u"127.0.0.1", 5401)),
              QStringLiteral("FlightGear 127.0.0.1 5401"));
}

TEST(LinkSettings, DefaultPortsAndEndpoints)
{
    EXPECT_EQ(DefaultPort(Simulator::XPlane), 49000);
    EXPECT_EQ(DefaultPort(Simulator::FlightGear), 5401);
    EXPECT_EQ(EndpointText(Link(Simulator::XPlane, u"127.0.0.1", 49000)),
              QStringLiteral("X-Plane 127.0.0.1:49000"));
    EXPECT_EQ(EndpointText(Link(Simulator::FlightGear, u"::1", 5401)),
              QStringLiteral("FlightGear [::1]:5401"));
}

TEST(LinkSettings, OnlyLoopbackIsThisMachine)
{
    for (const char16_t* host : {u"127.0.0.1", u"127.0.0.2", u"::1", u"localhost", u"LocalHost"})
        EXPECT_TRUE(IsOnThisMachine(QString::fromUtf16(host)))
            << QString::fromUtf16(host).toStdString();
    for (const char16_t* host : {u"192.168.1.20", u"0.0.0.0", u"sim-pc", u"localhost.evil.org"})
        EXPECT_FALSE(IsOnThisMachine(QString::fromUtf16(host)))
            << QString::fromUtf16(host).toStdString();
}

} // namespace
