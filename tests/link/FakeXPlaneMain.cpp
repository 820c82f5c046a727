// A fake X-Plane for the desktop and install tests and the benchmark: listens on 127.0.0.1 at a
// port the system picks (or the one given, as X-Plane started again listens where it did), writes
// that port into a file, and answers RREF subscriptions at a fixed rate with the figures given on
// the command line, from a second port as X-Plane does, until SIGTERM. It can also run the
// simulator's clock, write a file once a program has subscribed, and write the commands (CMND)
// it received, one a line.
#include "FakeXPlane.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QSocketNotifier>
#include <csignal>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr float MetresPerSecondPerKnot = 0.514444f;

int g_termPipe[2] = {-1, -1};

void OnTerm(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = write(g_termPipe[1], &byte, 1);
}

struct Dataref
{
    const char* path;
    float factor; // from the option's unit to the dataref's
};

struct Figure
{
    const char* option;
    const char* help;
    std::vector<Dataref> datarefs; // X-Plane 12's and 11's where they differ
};

const std::vector<Figure>& Figures()
{
    // clang-format off
    static const std::vector<Figure> figures = {
        {"altitude", "altimeter, ft", {{"sim/cockpit2/gauges/indicators/altitude_ft_pilot", 1}}},
        {"ias", "indicated air speed, kt", {{"sim/flightmodel/position/indicated_airspeed", 1}}},
        {"tas", "true air speed, kt", {{"sim/flightmodel/position/true_airspeed", MetresPerSecondPerKnot}}},
        {"gs", "ground speed, kt", {{"sim/flightmodel/position/groundspeed", MetresPerSecondPerKnot}}},
        {"track", "ground track, degrees true", {{"sim/flightmodel/position/hpath", 1}}},
        {"vs", "vertical speed, fpm", {{"sim/flightmodel/position/vh_ind_fpm", 1}}},
        // X-Plane 12's wind at the aircraft and the cockpit's, which 11 has too, with no
        // magnetic variation between them.
        {"wind-from", "wind from, degrees true", {{"sim/weather/aircraft/wind_now_direction_degt", 1},
                                                  {"sim/cockpit2/gauges/indicators/wind_heading_deg_mag", 1}}},
        {"wind-kt", "wind speed, kt", {{"sim/weather/aircraft/wind_now_speed_msc", MetresPerSecondPerKnot},
                                       {"sim/cockpit2/gauges/indicators/wind_speed_kts", 1}}},
        {"gps-nm", "distance to the GPS waypoint, nm", {{"sim/cockpit2/radios/indicators/gps_dme_distance_nm", 1}}},
        {"version", "X-Plane's internal version (120100 for 12.1.0)", {{"sim/version/xplane_internal_version", 1}}},
        {"paused", "1 while paused", {{"sim/time/paused", 1}}},
    };
    // clang-format on
    return figures;
}

// Written whole, so that a reader never sees half a line.
bool writeWhole(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("A fake X-Plane answering RREF requests"));
    parser.addHelpOption();
    parser.addOption({QStringLiteral("port-file"), QStringLiteral("where the port is written"),
                      QStringLiteral("file")});
    parser.addOption({QStringLiteral("subscribed-file"),
                      QStringLiteral("written once a subscription is in force"),
                      QStringLiteral("file")});
    parser.addOption({QStringLiteral("commands-file"),
                      QStringLiteral("the commands received, one a line"), QStringLiteral("file")});
    parser.addOption({QStringLiteral("port"), QStringLiteral("the port to listen on"),
                      QStringLiteral("port"), QStringLiteral("0")});
    parser.addOption({QStringLiteral("clock"),
                      QStringLiteral("runs the simulator's clock from this many seconds"),
                      QStringLiteral("seconds")});
    parser.addOption({QStringLiteral("rate"), QStringLiteral("datagrams a second"),
                      QStringLiteral("hz"), QStringLiteral("20")});
    for (const Figure& figure : Figures())
        parser.addOption({QString::fromLatin1(figure.option), QString::fromLatin1(figure.help),
                          QStringLiteral("value")});
    parser.process(app);

    FakeXPlane fake;
    for (const Figure& figure : Figures()) {
        const QString option = QString::fromLatin1(figure.option);
        if (!parser.isSet(option))
            continue;
        bool ok = false;
        const float value = parser.value(option).toFloat(&ok);
        if (!ok) {
            std::fprintf(stderr, "fake_xplane: --%s needs a number\n", figure.option);
            return 2;
        }
        for (const Dataref& dataref : figure.datarefs)
            fake.SetValue(dataref.path, value * dataref.factor);
    }
    bool rateOk = false;
    const int rateHz = parser.value(QStringLiteral("rate")).toInt(&rateOk);
    bool portOk = false;
    const ushort port = parser.value(QStringLiteral("port")).toUShort(&portOk);
    const bool clockSet = parser.isSet(QStringLiteral("clock"));
    bool clockOk = false;
    const float clockSec = parser.value(QStringLiteral("clock")).toFloat(&clockOk);
    if (!rateOk || rateHz < 1 || rateHz > 1000 || !portOk || (clockSet && !clockOk) ||
        !parser.isSet(QStringLiteral("port-file"))) {
        std::fprintf(stderr, "fake_xplane: needs --port-file, a --rate from 1 to 1000, and a "
                             "--port and --clock that are numbers\n");
        return 2;
    }
    if (!fake.Start(port)) {
        std::fprintf(stderr, "fake_xplane: cannot listen on 127.0.0.1\n");
        return 1;
    }
    if (clockSet)
        fake.RunClock(clockSec);
    fake.SetRateHz(rateHz);

    if (!writeWhole(parser.value(QStringLiteral("port-file")),
                    QByteArray::number(fake.Port()) + '\n')) {
        std::fprintf(stderr, "fake_xplane: cannot write the port file\n");
        return 1;
    }
    const QString subscribedFile = parser.value(QStringLiteral("subscribed-file"));
    if (!subscribedFile.isEmpty()) {
        QObject::connect(&fake, &FakeXPlane::RequestReceived, &app, [&] {
            if (fake.ActiveSubscriptions() > 0 && !QFile::exists(subscribedFile) &&
                !writeWhole(subscribedFile, QByteArray::number(fake.ActiveSubscriptions()) + '\n'))
                std::fprintf(stderr, "fake_xplane: cannot write the subscribed file\n");
        });
    }

    const QString commandsFile = parser.value(QStringLiteral("commands-file"));
    if (!commandsFile.isEmpty()) {
        QObject::connect(&fake, &FakeXPlane::RequestReceived, &app, [&] {
            QByteArray lines;
            for (const QByteArray& command : fake.Commands())
                lines += command + '\n';
            if (!lines.isEmpty() && !writeWhole(commandsFile, lines))
                std::fprintf(stderr, "fake_xplane: cannot write the commands file\n");
        });
    }

    if (socketpair(AF_UNIX, SOCK_STREAM, 0, g_termPipe) != 0)
        return 1;
    QSocketNotifier termNotifier(g_termPipe[0], QSocketNotifier::Read);
    QObject::connect(&termNotifier, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    std::signal(SIGTERM, OnTerm);
    return app.exec();
}
