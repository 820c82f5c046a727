// The least a Qt Widgets program can show: an empty window, or the calculator's first caption in a
// window of the calculator's size (so that it pays for the same window buffers). It says when it
// has drawn and sent its first frame and its peak memory by then and one second later, the figures
// Varelo's probe gives; nothing else.
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTimer>
#include <cstdio>
#include <ctime>
#include <sys/resource.h>

namespace {

// The peak resident memory in KiB, as the kernel counts it.
long peakKib()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

void frameDone()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%lld %ld ", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec,
                usage.ru_maxrss);
    std::fflush(stdout);
    QTimer::singleShot(1000, [] {
        std::printf("%ld\n", peakKib());
        std::fflush(stdout);
        QApplication::quit();
    });
}

template <class Base> class Window : public Base
{
public:
    using Base::Base;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        Base::paintEvent(event);
        if (m_painted)
            return;
        m_painted = true;
        // Once the frame is drawn and sent to the display, as Varelo's probe waits for it.
        QMetaObject::invokeMethod(
            this, [] { frameDone(); }, Qt::QueuedConnection);
    }

private:
    bool m_painted = false;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
#ifdef ONE_LINE
    Window<QLabel> window(QStringLiteral("Descent Heading:"));
    window.resize(436, 578);
#else
    Window<QWidget> window;
#endif
    window.show();
    return QApplication::exec();
}
