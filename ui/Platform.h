#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <functional>
#include <initializer_list>

class QAction;
class QMainWindow;
class QPushButton;
class QShowEvent;

/// The thin layer between the windows and Qt: what the windows need of a desktop toolkit in the
/// terms they use (captions, colours, fonts, showing and centring windows, opening a document).
namespace varelo::ui {

namespace Colour {
QColor ButtonFace();
QColor Window();
inline const QColor Red{0xFF, 0x00, 0x00};
inline const QColor Yellow{0xFF, 0xFF, 0x00};
inline const QColor Blue{0x00, 0x00, 0xFF};
inline const QColor Maroon{0x80, 0x00, 0x00};
inline const QColor Fuchsia{0xFF, 0x00, 0xFF};
} // namespace Colour

/// Window flags of every window but the calculator: a dialog-type window is transient for the
/// calculator, so the window manager keeps it above the calculator (which stays on top of other
/// programs) and gives it no task-bar button of its own.
inline constexpr Qt::WindowFlags SecondaryWindow =
    Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

enum class FontStyle { Plain, Bold, Italic, BoldItalic };
QFont Tahoma(int pixelSize, FontStyle style = FontStyle::Plain);
QFont TimesNewRoman(int pixelSize, FontStyle style = FontStyle::Plain);

/// The decimal separator of the user's number settings.
QChar DecimalSeparator();

/// Gives a label its name, its caption as plain text (a caption is never markup), its font
/// and colour.
void SetUpLabel(QLabel* label, const char* objectName, const QString& caption, const QFont& font,
                const QColor& colour, Qt::Alignment alignment);

template <class Label = QLabel>
Label* MakeLabel(QWidget* parent, const char* objectName, const QString& caption, const QFont& font,
                 const QColor& colour = {},
                 Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* label = new Label(parent);
    SetUpLabel(label, objectName, caption, font, colour, alignment);
    return label;
}

QPushButton* MakeButton(QWidget* parent, const char* objectName, const QString& caption,
                        const QFont& font);

/// Sets the tab order: each control after the one before it.
void SetTabOrder(std::initializer_list<QWidget*> controls);

/// The caption or text of a label, button or edit, by the control's kind.
QString TextOf(const QWidget* control);
void SetTextOf(QWidget* control, const QString& text);

/// Gives an edit the focus with its whole text selected, as entering a field by keyboard does,
/// so that what the user types next replaces the old entry.
void EnterField(QLineEdit* edit);

/// Background colour of an edit field.
QColor FieldColour(const QWidget* field);
void SetFieldColour(QWidget* field, const QColor& colour);

/// Adds a command to the window's menu bar itself, acting on a click. An '&' in the caption
/// marks its Alt key.
QAction* AddBarAction(QMainWindow* window, const char* objectName, const QString& caption);

/// Sets the size of the client area below the menu bar.
void SetClientSize(QMainWindow* window, int width, int height);
void CentreOnScreen(QWidget* window);
void CentreOver(QWidget* window, const QWidget* over);

/// For windows that open centred on the calculator: call from showEvent.
void CentreOverOwnerWhenShown(QWidget* window, const QShowEvent* event);

/// Shows a window without blocking; one already visible comes to the front.
void ShowWindow(QWidget* window);

/// A single-line edit that takes typed digits only; pasted text is not filtered.
class DigitEdit : public QLineEdit
{
public:
    using QLineEdit::QLineEdit;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

/// A label whose caption, when too wide for it, is drawn in a smaller size of its font.
class FittingLabel : public QLabel
{
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override;
};

/// A label that reports a double click.
class DoubleClickLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void doubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

/// Opens a document in the desktop's application for it. Tests divert it to a sink.
namespace DocumentOpener {
using Sink = std::function<void(const QString& absolutePath)>;
void SetSink(Sink sink);
void Open(const QString& absolutePath);
} // namespace DocumentOpener

/// Enter on a focused push button presses it, in every window of the program.
void InstallEnterPressesButtons();

} // namespace varelo::ui
