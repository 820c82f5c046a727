#include "Controls.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessibleWidget>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTextDocument>
#include <QValidator>
#include <algorithm>
#include <cmath>

namespace varelo::ui {

void SetUpLabel(QLabel* label, const QString& caption, const QFont& font, const QColor& colour,
                Qt::Alignment alignment)
{
    label->setTextFormat(Qt::PlainText);
    label->setText(caption);
    label->setFont(font);
    label->setAlignment(alignment);
    if (colour.isValid()) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, ReadableOn(colour, label));
        label->setPalette(palette);
    }
}

QPushButton* MakeButton(QWidget* parent, const QString& caption, const QFont& font)
{
    auto* button = new QPushButton(caption, parent);
    button->setFont(font);
    return button;
}

QString WithAltLetter(const QString& caption, const QString& taken)
{
    QString marked = caption;
    marked.replace(QLatin1Char('&'), QStringLiteral("&&"));
    for (qsizetype i = 0; i < marked.size(); ++i) {
        const QChar c = marked[i];
        if (c == QLatin1Char('&')) {
            ++i; // a doubled '&' is text
            continue;
        }
        if (c.isLetter() && !taken.contains(c, Qt::CaseInsensitive)) {
            marked.insert(i, QLatin1Char('&'));
            break;
        }
    }
    return marked;
}

QChar AltLetterOf(const QString& markedCaption)
{
    for (qsizetype i = 0; i + 1 < markedCaption.size(); ++i) {
        if (markedCaption[i] != QLatin1Char('&'))
            continue;
        if (markedCaption[i + 1] != QLatin1Char('&'))
            return markedCaption[i + 1];
        ++i;
    }
    return {};
}

void CloseOnEscape(QWidget* window)
{
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    escape->setContext(Qt::WindowShortcut);
    QObject::connect(escape, &QShortcut::activated, window, &QWidget::close);
}

namespace {

const char* const AccessibleRoleProperty = "varelo_accessibleRole";

QAccessibleInterface* withRole(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    const QVariant role = widget ? widget->property(AccessibleRoleProperty) : QVariant();
    if (!role.isValid())
        return nullptr;
    return new QAccessibleWidget(widget, static_cast<QAccessible::Role>(role.toInt()));
}

} // namespace

void SetAccessibleRole(QWidget* window, QAccessible::Role role)
{
    static const bool installed = [] {
        QAccessible::installFactory(withRole);
        return true;
    }();
    Q_UNUSED(installed);
    window->setProperty(AccessibleRoleProperty, int(role));
}

void SetTabOrder(const QList<QWidget*>& controls)
{
    QWidget* previous = nullptr;
    for (QWidget* control : controls) {
        if (previous)
            QWidget::setTabOrder(previous, control);
        previous = control;
    }
}

void EnterField(QLineEdit* edit)
{
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
}

namespace {

// The field held no line break before the change, and inserted text ends at the cursor: what
// follows its first line break, up to the cursor, is the rest of the inserted text.
class FirstLineOnly : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString& input, int& pos) const override
    {
        const auto found = std::find_if(input.cbegin(), input.cend(),
                                        [](QChar c) { return c == u'\r' || c == u'\n'; });
        const qsizetype breakAt = found - input.cbegin();
        if (found != input.cend()) {
            input.remove(breakAt, (pos > breakAt ? pos : input.size()) - breakAt);
            pos = int(std::min<qsizetype>(pos, breakAt));
        }
        return Acceptable;
    }
};

} // namespace

LineEdit::LineEdit(QWidget* parent) : LineEdit(QString(), parent) {}

LineEdit::LineEdit(const QString& text, QWidget* parent) : QLineEdit(parent)
{
    setValidator(new FirstLineOnly(this));
    setText(text);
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

MessageField::MessageField(QWidget* parent) : QTextEdit(parent)
{
    setReadOnly(true);
    setAcceptRichText(false);
    setTabChangesFocus(true);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

int MessageField::fittingHeight(int widthPx) const
{
    // Laid out apart, so the shown text keeps its own layout.
    QTextDocument laidOut;
    laidOut.setDefaultFont(font());
    laidOut.setDefaultTextOption(document()->defaultTextOption());
    laidOut.setDocumentMargin(document()->documentMargin());
    laidOut.setPlainText(text());
    const int framePx = 2 * frameWidth();
    laidOut.setTextWidth(widthPx - framePx);
    return static_cast<int>(std::ceil(laidOut.size().height())) + framePx;
}

void DoubleClickLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    QLabel::mouseDoubleClickEvent(event);
    emit doubleClicked();
}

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
        // Application-wide, as every window's buttons answer Enter, not only Space as in Qt.
        qApp->installEventFilter(filter);
    }
}

namespace {

// A key reaches a control as a key press only when it is no shortcut; Qt's text controls then
// type the letter of Alt+letter, as the Option key types on a Mac. Alt is the key of commands
// here: what it leaves over is nothing. AltGr, which types characters on many keyboards, comes
// without the Alt modifier and types as ever.
class AltNeverTypes : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<const QKeyEvent*>(event);
        const bool typesText =
            qobject_cast<QLineEdit*>(watched) || qobject_cast<QTextEdit*>(watched) ||
            qobject_cast<QPlainTextEdit*>(watched) || qobject_cast<QAbstractSpinBox*>(watched);
        return typesText && key->modifiers().testFlag(Qt::AltModifier) && !key->text().isEmpty() &&
               key->text().front().isPrint();
    }
};

} // namespace

void InstallAltNeverTypes()
{
    static AltNeverTypes* filter = nullptr;
    if (!filter) {
        filter = new AltNeverTypes(qApp);
        qApp->installEventFilter(filter);
    }
}

} // namespace varelo::ui
