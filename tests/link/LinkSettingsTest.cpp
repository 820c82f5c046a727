#include "SettingsLine.h"

#include <QNetworkInterface>
#include <gtest/gtest.h>

using namespace varelo;

namespace {

struct LineCase
{
    const char* name;
    QString line;
    std::optional<LinkSettings> settings; // empty: none, and a problem unless the line is blank
};

LinkSettings Link(Simulator simulator, const char16_t* host, quint16 port)
{
    return {simulator, QString::fromUtf16(host), port};
}

class ParseLinkLineTest : public testing::TestWithParam<LineCase>
{
};

TEST_P(ParseLinkLineTest, ReadsTheLinkOrSaysWhyNot)
{
    const ParsedLinkLine parsed = ParseLinkLine(GetParam().line);
    EXPECT_EQ(parsed.settings, GetParam().settings);
    const bool blank = GetParam().line.trimmed().isEmpty();
    EXPECT_EQ(parsed.problem.isEmpty(), parsed.settings.has_value() || blank)
        << parsed.problem.toStdString();
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Lines, ParseLinkLineTest, testing::Values(
    LineCase{"XPlane",            QString::fromUtf16(u"X-Plane 127.0.0.1 49000"),         Link(Simulator::XPlane, u"127.0.0.1", 49000)},
    LineCase{"FlightGear",        QString::fromUtf16(u"FlightGear 127.0.0.1 5401"),       Link(Simulator::FlightGear, u"127.0.0.1", 5401)},
    LineCase{"AnyCaseAndBlanks",  QString::fromUtf16(u"  x-plane\t192.168.1.20   49001 "), Link(Simulator::XPlane, u"192.168.1.20", 49001)},
    LineCase{"HostName",          QString::fromUtf16(u"FlightGear sim-pc.local 5401"),    Link(Simulator::FlightGear, u"sim-pc.local", 5401)},
    LineCase{"FullyQualified",    QString::fromUtf16(u"FlightGear sim.example.org. 1"),   Link(Simulator::FlightGear, u"sim.example.org.", 1)},
    LineCase{"Ipv6",              QString::fromUtf16(u"X-Plane ::1 65535"),               Link(Simulator::XPlane, u"::1", 65535)},
    LineCase{"Empty",             QString::fromUtf16(u""),                                std::nullopt},
    LineCase{"OnlyName",          QString::fromUtf16(u"X-Plane"),                         std::nullopt},
    LineCase{"NoPort",            QString::fromUtf16(u"X-Plane 127.0.0.1"),               std::nullopt},
    LineCase{"FourFields",        QString::fromUtf16(u"X-Plane 127.0.0.1 49000 1"),       std::nullopt},
    LineCase{"UnknownSimulator",  QString::fromUtf16(u"MSFS 127.0.0.1 500"),              std::nullopt},
    LineCase{"PortZero",          QString::fromUtf16(u"X-Plane 127.0.0.1 0"),             std::nullopt},
    LineCase{"PortTooBig",        QString::fromUtf16(u"X-Plane 127.0.0.1 65536"),         std::nullopt},
    LineCase{"PortHuge",          QString::fromUtf16(u"X-Plane 127.0.0.1 99999999999"),   std::nullopt},
    LineCase{"PortSigned",        QString::fromUtf16(u"X-Plane 127.0.0.1 +49000"),        std::nullopt},
    LineCase{"PortNegative",      QString::fromUtf16(u"X-Plane 127.0.0.1 -1"),            std::nullopt},
    LineCase{"PortArabicDigits",  QString::fromUtf16(u"X-Plane 127.0.0.1 \u0664\u0669"),  std::nullopt},
    LineCase{"HostWithSlash",     QString::fromUtf16(u"X-Plane http://x 49000"),          std::nullopt},
    LineCase{"HostUnderscore",    QString::fromUtf16(u"X-Plane sim_pc 49000"),            std::nullopt},
    LineCase{"HostLeadingHyphen", QString::fromUtf16(u"X-Plane -sim 49000"),              std::nullopt},
    LineCase{"HostEmptyLabel",    QString::fromUtf16(u"X-Plane sim..local 49000"),        std::nullopt},
    LineCase{"HostNonAscii",      QString::fromUtf16(u"X-Plane s\u00efm 49000"),          std::nullopt},
    LineCase{"Blank",             QString::fromUtf16(u"  \t "),          std::nullopt},
    LineCase{"AnyAddress",        QString::fromUtf16(u"X-Plane 0.0.0.0 49000"),       std::nullopt},
    LineCase{"AnyIpv6Address",    QString::fromUtf16(u"X-Plane :: 49000"),            std::nullopt},
    LineCase{"MappedAnyAddress",  QString::fromUtf16(u"X-Plane ::ffff:0.0.0.0 49000"), std::nullopt},
    LineCase{"Broadcast",         QString::fromUtf16(u"X-Plane 255.255.255.255 49000"), std::nullopt},
    LineCase{"Multicast",         QString::fromUtf16(u"X-Plane 239.255.1.1 49707"),  std::nullopt},
    LineCase{"OtherLoopback",     QString::fromUtf16(u"X-Plane 127.0.1.1 49000"),     Link(Simulator::XPlane, u"127.0.1.1", 49000)},
    LineCase{"LongestLine",       QStringLiteral("X-Plane 127.0.0.1 49000") + QString(277, u' '), Link(Simulator::XPlane, u"127.0.0.1", 49000)},
    LineCase{"OverlongLine",      QStringLiteral("X-Plane 127.0.0.1 49000") + QString(278, u' '), std::nullopt},
    LineCase{"ZeroInside",        QString::fromUtf16(u"X-Plane 127.0.0.1 49000\0", 24), std::nullopt},
    LineCase{"ControlCharacter",  QString::fromUtf16(u"X-Plane\x01 127.0.0.1 49000"), std::nullopt},
    LineCase{"UndecodableBytes",  QString::fromUtf8("X-Plane \xff\xfe 49000"),      std::nullopt},
    LineCase{"HostWithPort",      QString::fromUtf16(u"X-Plane 127.0.0.1:49000 49000"),   std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(ParseLinkLine, RefusesAnOverlongHostName)
{
    const QString label(63, u'a');
    const QString longest = label + u'.' + label + u'.' + label + u'.' + QString(61, u'b');
    ASSERT_EQ(longest.size(), 253);
    const auto parse = [](const QString& host) {
        return ParseLinkLine(QStringLiteral("X-Plane ") + host + QStringLiteral(" 49000")).settings;
    };
    EXPECT_TRUE(parse(longest));
    EXPECT_FALSE(parse(longest + u'b'));
    EXPECT_FALSE(parse(QString(64, u'a')));
}

TEST(ParseLinkLine, SurvivesAMegabyteOfNoise)
{
    for (const QString& line :
         {QString(1 << 20, u'\u00ff'),
          QStringLiteral("X-Plane ") + QString(1 << 20, u'a') + QStringLiteral(" 1")}) {
        const ParsedLinkLine parsed = ParseLinkLine(line);
        EXPECT_FALSE(parsed.settings);
        EXPECT_EQ(parsed.problem, QStringLiteral("the line is longer than 300 characters"));
    }
}

TEST(ParseLinkLine, SaysWhichFieldIsWrong)
{
    const auto problem = [](const char16_t* line) {
        return ParseLinkLine(QString::fromUtf16(line)).problem;
    };
    EXPECT_EQ(problem(u"MSFS 127.0.0.1 500"),
              QStringLiteral("'MSFS' is not X-Plane or FlightGear"));
    EXPECT_EQ(problem(u"X-Plane sim_pc 49000"),
              QStringLiteral("'sim_pc' is no host name or address"));
    EXPECT_EQ(problem(u"X-Plane 127.0.0.1 0"), QStringLiteral("'0' is no port from 1 to 65535"));
    EXPECT_TRUE(problem(u"X-Plane 0.0.0.0 49000").startsWith(QStringLiteral("0.0.0.0 is where")));
    EXPECT_EQ(problem(u"X-Plane"), QStringLiteral("'X-Plane' is not a simulator, a host and a "
                                                  "port, such as X-Plane 127.0.0.1 49000"));
}

TEST(FormatLinkLine, WritesWhatParseReadsBack)
{
    for (const LinkSettings& settings :
         {Link(Simulator::XPlane, u"127.0.0.1", 49000),
          Link(Simulator::FlightGear, u"127.0.0.1", 5401), Link(Simulator::XPlane, u"::1", 1)}) {
        EXPECT_EQ(ParseLinkLine(FormatLinkLine(settings)).settings, settings);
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

TEST(LinkSettings, EveryLoopbackAddressIsThisMachine)
{
    for (const char16_t* host : {u"127.0.0.1", u"127.0.0.2", u"127.0.1.1", u"127.255.255.254",
                                 u"::1", u"localhost", u"LocalHost"})
        EXPECT_TRUE(IsOnThisMachine(QString::fromUtf16(host)))
            << QString::fromUtf16(host).toStdString();
    for (const char16_t* host :
         {u"192.168.1.20", u"0.0.0.0", u"::", u"128.0.0.1", u"sim-pc", u"localhost.evil.org"})
        EXPECT_FALSE(IsOnThisMachine(QString::fromUtf16(host)))
            << QString::fromUtf16(host).toStdString();
}

TEST(LinkSettings, ThisMachineIsItsLoopbackAndItsOwnAddresses)
{
    for (const QHostAddress& own : QNetworkInterface::allAddresses())
        EXPECT_TRUE(IsThisMachine(own)) << own.toString().toStdString();
    EXPECT_TRUE(IsThisMachine(QHostAddress(QStringLiteral("127.0.1.1"))));
    EXPECT_TRUE(IsThisMachine(QHostAddress(QStringLiteral("::ffff:127.0.0.1"))));
    EXPECT_FALSE(IsThisMachine(QHostAddress(QStringLiteral("192.0.2.1")))); // for documentation
    EXPECT_EQ(LoopbackFor(QHostAddress(QStringLiteral("192.0.2.1"))),
              QHostAddress(QHostAddress::LocalHost));
    EXPECT_EQ(LoopbackFor(QHostAddress(QStringLiteral("::ffff:192.0.2.1"))),
              QHostAddress(QHostAddress::LocalHost));
    EXPECT_EQ(LoopbackFor(QHostAddress(QStringLiteral("2001:db8::1"))),
              QHostAddress(QHostAddress::LocalHostIPv6));
}

} // namespace
