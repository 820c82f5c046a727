#include "Platform.h"

#include "Seam.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLocale>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStringList>
#include <QUrl>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#include <shellapi.h>
#endif

namespace varelo::ui {

QColor Colour::ButtonFace()
{
    return QApplication::palette().color(QPalette::Button);
}

QColor Colour::Window()
{
    return QApplication::palette().color(QPalette::Base);
}

namespace {

// Where the Windows font is missing, its metric-compatible or closest free relative stands in.
// The choice is made once: asking the font system for a missing family costs a substitution
// for every font made from it.
QString firstInstalled(const QStringList& families)
{
    for (const QString& family : families) {
        if (QFontDatabase::hasFamily(family))
            return family;
    }
    return families.front();
}

QFont makeFont(const QString& family, int pixelSize, FontStyle style)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(style == FontStyle::Bold || style == FontStyle::BoldItalic);
    font.setItalic(style == FontStyle::Italic || style == FontStyle::BoldItalic);
    return font;
}

} // namespace

QFont Tahoma(int pixelSize, FontStyle style)
{
    static const QString family = firstInstalled(
        {QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    return makeFont(family, pixelSize, style);
}

QFont TimesNewRoman(int pixelSize, FontStyle style)
{
    static const QString family =
        firstInstalled({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")});
    return makeFont(family, pixelSize, style);
}

QChar DecimalSeparator()
{
    const QString point = QLocale().decimalPoint();
    return point.isEmpty() ? QLatin1Char('.') : point.front();
}

void SetUpLabel(QLabel* label, const char* objectName, const QString& caption, const QFont& font,
                const QColor& colour, Qt::Alignment alignment)
{
    label->setObjectName(QLatin1String(objectName));
    label->setTextFormat(Qt::PlainText);
    label->setText(caption);
    label->setFont(font);
    label->setAlignment(alignment);
    if (colour.isValid()) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, colour);
        label->setPalette(palette);
    }
}

QPushButton* MakeButton(QWidget* parent, const char* objectName, const QString& caption,
                        const QFont& font)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(objectName));
    button->setFont(font);
    return button;
}

void SetTabOrder(std::initializer_list<QWidget*> controls)
{
    QWidget* previous = nullptr;
    for (QWidget* control : controls) {
        if (previous)
            QWidget::setTabOrder(previous, control);
        previous = control;
    }
}

QString TextOf(const QWidget* control)
{
    if (auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    if (auto* edit = qobject_cast<const QLineEdit*>(control))
        return edit->text();
    return {};
}

void SetTextOf(QWidget* control, const QString& text)
{
    if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(text);
    else if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->setText(text);
}

void EnterField(QLineEdit* edit)
{
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
}

QColor FieldColour(const QWidget* field)
{
    return field->palette().color(QPalette::Base);
}

void SetFieldColour(QWidget* field, const QColor& colour)
{
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, colour);
    field->setPalette(palette);
}

QAction* AddBarAction(QMainWindow* window, const char* objectName, const QString& caption)
{
    // In the window itself, also where the desktop offers a global menu: a command on the bar
    // must act on a click.
    window->menuBar()->setNativeMenuBar(false);
    QAction* action = window->menuBar()->addAction(caption);
    action->setObjectName(QLatin1String(objectName));
    return action;
}

void SetClientSize(QMainWindow* window, int width, int height)
{
    const int menuHeight = window->menuWidget() ? window->menuWidget()->sizeHint().height() : 0;
    window->resize(width, height + menuHeight);
}

namespace {

void centreIn(QWidget* window, const QRect& area)
{
    QRect frame = window->frameGeometry();
    frame.moveCenter(area.center());
    window->move(frame.topLeft());
}

} // namespace

void CentreOnScreen(QWidget* window)
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        centreIn(window, screen->availableGeometry());
}

void CentreOver(QWidget* window, const QWidget* over)
{
    centreIn(window, over->frameGeometry());
}

void CentreOverOwnerWhenShown(QWidget* window, const QShowEvent* event)
{
    if (!event->spontaneous() && window->parentWidget())
        CentreOver(window, window->parentWidget());
}

void ShowWindow(QWidget* window)
{
    if (window->isMinimized())
        window->showNormal();
    window->show();
    window->raise();
    window->activateWindow();
}

void DigitEdit::keyPressEvent(QKeyEvent* event)
{
    // Shortcuts such as Ctrl+V pass: pasted text is not filtered.
    const QString typed = event->text();
    const bool shortcut =
        event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (!shortcut && !typed.isEmpty() && typed.front().isPrint() &&
        !(typed.front() >= QLatin1Char('0') && typed.front() <= QLatin1Char('9'))) {
        event->accept(); // swallowed: only digits can be typed
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void FittingLabel::paintEvent(QPaintEvent* event)
{
    const int widthPx = fontMetrics().horizontalAdvance(text());
    if (widthPx <= contentsRect().width() || font().pixelSize() <= 0) {
        QLabel::paintEvent(event);
        return;
    }
    QFont smaller = font();
    smaller.setPixelSize(std::max(8, smaller.pixelSize() * contentsRect().width() / widthPx));
    QPainter painter(this);
    painter.setFont(smaller);
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(contentsRect(), int(alignment()), text());
}

void DoubleClickLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    QLabel::mouseDoubleClickEvent(event);
    emit doubleClicked();
}

namespace DocumentOpener {

namespace {
using OpenerSeam = Seam<struct DocumentOpenerTag, void(const QString&)>;
}

void SetSink(Sink sink)
{
    OpenerSeam::Set(std::move(sink));
}

void Open(const QString& absolutePath)
{
    if (const auto& sink = OpenerSeam::Get()) {
        sink(absolutePath);
        return;
    }
#ifdef Q_OS_WIN
    ShellExecuteW(nullptr, L"open", L"notepad.exe",
                  reinterpret_cast<LPCWSTR>(
                      QString(QLatin1Char('"') + absolutePath + QLatin1Char('"')).utf16()),
                  nullptr, SW_SHOWNORMAL);
#else
    QDesktopServices::openUrl(QUrl::fromLocalFile(absolutePath));
#endif
}

} // namespace DocumentOpener

namespace {

class EnterPressesButtons : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        auto* button = qobject_cast<QAbstractButton*>(watched);
        if (!button || (key != Qt::Key_Return && key != Qt::Key_Enter))
            return false;
        button->click();
        return true;
    }
};

} // namespace

void InstallEnterPressesButtons()
{
    static EnterPressesButtons* filter = nullptr;
    if (!filter) {
        filter = new EnterPressesButtons(qApp);
        qApp->installEventFilter(filter);
    }
}

} // namespace varelo::ui
