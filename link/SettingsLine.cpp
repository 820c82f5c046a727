#include "SettingsLine.h"

#include <QCoreApplication>
#include <QNetworkInterface>
#include <QStringList>
#include <algorithm>

namespace varelo {

// These texts in the user's language (the program's translations).
struct LineWords
{
    Q_DECLARE_TR_FUNCTIONS(LineWords)
};

namespace {

// Host names as DNS spells them: labels of 1 to 63 letters, digits and inner hyphens.
constexpr qsizetype MaxHostNameChars = 253;
constexpr qsizetype MaxLabelChars = 63;

bool IsHostLabel(QStringView label)
{
    if (label.isEmpty() || label.size() > MaxLabelChars || label.front() == u'-' ||
        label.back() == u'-')
        return false;
    return std::all_of(label.begin(), label.end(), [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') ||
               u == u'-';
    });
}

bool IsHostName(const QString& host)
{
    if (host.isEmpty() || host.size() > MaxHostNameChars)
        return false;
    QStringView rest(host);
    if (rest.endsWith(u'.'))
        rest.chop(1); // a fully qualified name
    const auto labels = rest.split(u'.');
    return std::all_of(labels.begin(), labels.end(), IsHostLabel);
}

std::optional<quint16> ParsePort(QStringView text)
{
    constexpr qsizetype MaxPortDigits = 5;
    if (text.isEmpty() || text.size() > MaxPortDigits)
        return std::nullopt;
    int port = 0;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        port = port * 10 + (c.unicode() - u'0');
    }
    if (port < 1 || port > 65535)
        return std::nullopt;
    return quint16(port);
}

// Control characters, a zero, or what a decoder put in place of bytes that were no text.
bool IsText(const QString& line)
{
    return std::none_of(line.begin(), line.end(), [](QChar c) {
        return (c.unicode() < u' ' && c != u'\t') || c.unicode() == 0x7f ||
               c == QChar::ReplacementCharacter || c.isNonCharacter();
    });
}

} // namespace

QString HostProblem(const QString& host)
{
    QHostAddress address;
    if (!address.setAddress(host)) {
        if (IsHostName(host))
            return {};
        return LineWords::tr("'%1' is no host name or address").arg(host);
    }
    if (address.isEqual(QHostAddress(QHostAddress::AnyIPv4), QHostAddress::TolerantConversion) ||
        address == QHostAddress(QHostAddress::AnyIPv6))
        return LineWords::tr("%1 is where a server listens on every interface, not the address "
                             "of a machine: type 127.0.0.1 for this one, or the address of "
                             "the simulator's computer")
            .arg(host);
    if (address.isMulticast() || address.isBroadcast())
        return LineWords::tr("%1 is the address of many machines, not of the simulator's "
                             "computer")
            .arg(host);
    return {};
}

bool IsPlainHost(const QString& host)
{
    return HostProblem(host).isEmpty();
}

ParsedLinkLine ParseLinkLine(const QString& line)
{
    if (line.size() > MaxLinkLineChars)
        return {std::nullopt,
                LineWords::tr("the line is longer than %1 characters").arg(MaxLinkLineChars)};
    if (!IsText(line))
        return {std::nullopt, LineWords::tr("the line holds characters that are not text")};
    const QStringList fields = line.simplified().split(u' ', Qt::SkipEmptyParts);
    if (fields.isEmpty())
        return {};
    if (fields.size() != 3)
        return {std::nullopt, LineWords::tr("'%1' is not a simulator, a host and a port, "
                                            "such as X-Plane 127.0.0.1 49000")
                                  .arg(line.simplified())};
    const std::optional<Simulator> simulator = SimulatorNamed(fields[0]);
    if (!simulator)
        return {std::nullopt, LineWords::tr("'%1' is not X-Plane or FlightGear").arg(fields[0])};
    if (const QString problem = HostProblem(fields[1]); !problem.isEmpty())
        return {std::nullopt, problem};
    const std::optional<quint16> port = ParsePort(fields[2]);
    if (!port)
        return {std::nullopt, LineWords::tr("'%1' is no port from 1 to 65535").arg(fields[2])};
    return {LinkSettings{*simulator, fields[1], *port}, {}};
}

bool IsOnThisMachine(const QString& host)
{
    return host.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0 ||
           QHostAddress(host).isLoopback();
}

bool IsThisMachine(const QHostAddress& address)
{
    if (address.isLoopback())
        return true;
    const QList<QHostAddress> own = QNetworkInterface::allAddresses();
    return std::any_of(own.begin(), own.end(), [&](const QHostAddress& mine) {
        return mine.isEqual(address, QHostAddress::TolerantConversion);
    });
}

QHostAddress LoopbackFor(const QHostAddress& address)
{
    bool v4 = false;
    address.toIPv4Address(&v4); // an IPv4-mapped IPv6 address counts as IPv4
    return QHostAddress(v4 ? QHostAddress::LocalHost : QHostAddress::LocalHostIPv6);
}

} // namespace varelo
