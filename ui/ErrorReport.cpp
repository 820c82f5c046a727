#include "ErrorReport.h"

#include "Failure.h"
#include "Seam.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>

namespace varelo::ui::ErrorReport {

namespace {
using ReportSeam = Seam<struct ErrorReportTag, void(const QString&, const QString&)>;
}

void SetSink(Sink sink)
{
    ReportSeam::Set(std::move(sink));
}

QString Title()
{
    const QString name = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    return name.left(1).toUpper() + name.mid(1).toLower();
}

QString WithFullStop(const QString& message)
{
    if (message.isEmpty() || message.back() <= QLatin1Char('.'))
        return message;
    return message + QLatin1Char('.');
}

void Show(const QString& message)
{
    const QString text = WithFullStop(message);
    if (const auto& sink = ReportSeam::Get()) {
        sink(Title(), text);
        return;
    }
    // Parented to the active window so that it opens above the calculator, which stays on top.
    QMessageBox box(QMessageBox::Critical, Title(), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

void Run(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const Failure& e) {
        Show(e.message());
    } catch (const std::exception& e) {
        Show(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        Show(QString());
    }
}

} // namespace varelo::ui::ErrorReport
