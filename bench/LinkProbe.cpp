// The descent followed live, under load: the program as main() starts it, linked to a fake
// X-Plane sending at 20 Hz, with the planner open. Reports the program's CPU use over the run
// (the fake's own thread left out) and, for each new distance the simulator sends, the time from
// its datagram to the first paint of the planner's headline showing it (median, p95, worst).
//
//   QT_QPA_PLATFORM=offscreen build/bench/link_probe [seconds, 20 by default]
#include "AppState.h"
#include "CalculatorWindow.h"
#include "DescentPlannerWindow.h"
#include "FakeXPlane.h"
#include "SimulatorLink.h"
#include "SocketLinkFactory.h"
#include "WindowSet.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <sys/resource.h>
#include <vector>

namespace {

constexpr int RateHz = 20;
constexpr int Distances = 40; // sent in turn, 0.1 nm apart, so that each shows a new text
constexpr double FirstDistanceNm = 30;
constexpr float MetresPerSecondPerKnot = 0.514444f;

QElapsedTimer g_clock;
std::array<std::atomic<qint64>, Distances> g_sentNs{};

double cpuSeconds(int who)
{
    rusage usage{};
    getrusage(who, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

QString loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()).trimmed()
                                          : QStringLiteral("unknown");
}

// The fake X-Plane on a thread of its own, sending the next distance with each datagram.
class Simulator : public QObject
{
public:
    quint16 Start()
    {
        m_fake = new FakeXPlane;
        m_fake->setParent(this);
        m_fake->SetValue("sim/cockpit2/gauges/indicators/altitude_ft_pilot", 20000);
        m_fake->SetValue("sim/flightmodel/position/indicated_airspeed", 110);
        m_fake->SetValue("sim/flightmodel/position/groundspeed", 152.5f * MetresPerSecondPerKnot);
        m_fake->SetValue("sim/flightmodel/position/hpath", 300);
        if (!m_fake->Start())
            return 0;
        auto* timer = new QTimer(this);
        timer->setTimerType(Qt::PreciseTimer);
        connect(timer, &QTimer::timeout, this, [this] { send(); });
        timer->start(1000 / RateHz);
        return m_fake->Port();
    }
    double CpuSeconds() const { return cpuSeconds(RUSAGE_THREAD); }
    /// Ends the fake on its own thread, where its socket and timer live.
    void Stop() { qDeleteAll(children()); }

private:
    void send()
    {
        const int k = m_next++ % Distances;
        m_fake->SetValue("sim/cockpit2/radios/indicators/gps_dme_distance_nm",
                         float(FirstDistanceNm + 0.1 * k));
        g_sentNs[size_t(k)] = g_clock.nsecsElapsed();
        m_fake->SendValues();
    }

    FakeXPlane* m_fake = nullptr;
    int m_next = 0;
};

// Notes when the headline is painted with a distance it has not shown before.
class PaintWatch : public QObject
{
public:
    PaintWatch(QLabel* headline, double topNm) : m_headline(headline), m_topNm(topNm) {}
    QLabel* Headline() const { return m_headline; }
    std::vector<double> LatenciesMs;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_headline || event->type() != QEvent::Paint)
            return false;
        const QString text = m_headline->text();
        if (text == m_lastText || !text.startsWith(QStringLiteral("Top of descent in ")))
            return false;
        m_lastText = text;
        const double toTopNm = text.section(u' ', 4, 4).toDouble();
        const int k = int(std::lround((toTopNm + m_topNm - FirstDistanceNm) / 0.1));
        if (k >= 0 && k < Distances)
            LatenciesMs.push_back(double(g_clock.nsecsElapsed() - g_sentNs[size_t(k)]) / 1e6);
        return false;
    }

private:
    QLabel* m_headline;
    double m_topNm;
    QString m_lastText;
};

double percentile(std::vector<double> values, double share)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(share * double(values.size())))];
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(1, atoi(argv[1])) : 20;
    g_clock.start();

    QThread simulatorThread;
    Simulator simulator;
    simulator.moveToThread(&simulatorThread);
    simulatorThread.start();
    quint16 port = 0;
    QMetaObject::invokeMethod(
        &simulator, [&] { port = simulator.Start(); }, Qt::BlockingQueuedConnection);
    if (port == 0)
        return 1;

    QTemporaryDir folder;
    QDir::setCurrent(folder.path());
    QFile kept(QStringLiteral("SimulatorLink.txt"));
    if (!kept.open(QIODevice::WriteOnly) ||
        kept.write("X-Plane 127.0.0.1 " + QByteArray::number(port) + "\r\n") < 0)
        return 1;
    kept.close();

    // The link built in, as the program has it once its module is loaded.
    static const varelo::SocketLinkFactory factory;
    varelo::ui::SimulatorLink::SetFactorySink(
        []() -> const varelo::LinkFactory& { return factory; });
    const auto windows = varelo::ui::StartWindows();
    if (!windows)
        return 1;
    std::unique_ptr<PaintWatch> watch;
    double cpuAtStart = 0;
    double simulatorCpuAtStart = 0;
    QTimer opener;
    QObject::connect(&opener, &QTimer::timeout, &app, [&] {
        auto* planner = windows->calculator().findChild<varelo::ui::DescentPlannerWindow*>(
            QString(), Qt::FindDirectChildrenOnly);
        if (!planner || watch)
            return;
        const std::array<const char*, varelo::EntryCount> entries = {"300",   "25",    "10",  "110",
                                                                     "20000", "10000", "1000"};
        for (const varelo::EntryRow& row : varelo::EntryRows)
            windows->state().setEntry(
                row.entry, QLatin1String(entries.at(static_cast<std::size_t>(row.entry))));
        planner->open();
        for (QLabel* label : planner->findChildren<QLabel*>()) {
            if (label->accessibleDescription() == QStringLiteral("Live descent"))
                watch = std::make_unique<PaintWatch>(
                    label, windows->state().plan()->Checkpoints.front().DistanceNm);
        }
        if (!watch) {
            QApplication::exit(1);
            return;
        }
        watch->Headline()->installEventFilter(watch.get());
        cpuAtStart = cpuSeconds(RUSAGE_SELF);
        QMetaObject::invokeMethod(
            &simulator, [&] { simulatorCpuAtStart = simulator.CpuSeconds(); },
            Qt::BlockingQueuedConnection);
        QTimer::singleShot(seconds * 1000, &app, [] { QApplication::quit(); });
    });
    opener.start(50);
    const QString loadBefore = loadAverage();
    const int code = QApplication::exec();
    double simulatorCpu = 0;
    QMetaObject::invokeMethod(
        &simulator,
        [&] {
            simulatorCpu = simulator.CpuSeconds() - simulatorCpuAtStart;
            simulator.Stop();
        },
        Qt::BlockingQueuedConnection);
    simulatorThread.quit();
    simulatorThread.wait();
    if (code != 0 || !watch)
        return code;

    const double programCpu = cpuSeconds(RUSAGE_SELF) - cpuAtStart - simulatorCpu;
    const std::vector<double>& ms = watch->LatenciesMs;
    std::printf("load average before: %s, after: %s\n", qPrintable(loadBefore),
                qPrintable(loadAverage()));
    std::printf(
        "program CPU over %d s at %d Hz with the planner open: %.2f s, %.2f %% of one core\n",
        seconds, RateHz, programCpu, 100 * programCpu / seconds);
    std::printf("datagram to painted headline, %zu new values: median %.1f ms, p95 %.1f ms, "
                "worst %.1f ms\n",
                ms.size(), percentile(ms, 0.5), percentile(ms, 0.95), percentile(ms, 1.0));
    return 0;
}
