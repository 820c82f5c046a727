#pragma once

#include "Look.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QString>
#include <QTextEdit>

class QAction;
class QPushButton;

/// The controls the windows are built from, in the terms the windows use: captions, buttons,
/// tab order, and the few kinds of control Qt does not have as such.
namespace varelo::ui {

/// Gives a label its caption as plain text (a caption is never markup), its font and colour.
void SetUpLabel(QLabel* label, const QString& caption, const QFont& font, const QColor& colour,
                Qt::Alignment alignment);

template <class Label = QLabel>
Label* MakeLabel(QWidget* parent, const QString& caption, const QFont& font,
                 const QColor& colour = {},
                 Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* label = new Label(parent);
    SetUpLabel(label, caption, font, colour, alignment);
    return label;
}

QPushButton* MakeButton(QWidget* parent, const QString& caption, const QFont& font);

/// The caption with an Alt letter marked: its first letter that is none of `taken` (compared
/// without case), the caption's own '&' kept as text. Unmarked when every letter is taken.
QString WithAltLetter(const QString& caption, const QString& taken);
/// The letter a marked caption answers Alt with, or the null character.
QChar AltLetterOf(const QString& markedCaption);

/// Escape does what the window's close or cancel button does: it closes the window.
void CloseOnEscape(QWidget* window);

/// What a window is to assistive technology when its class does not say it, as a window that
/// is a dialog or an alert without being a QDialog.
void SetAccessibleRole(QWidget* window, QAccessible::Role role);

/// Sets the tab order: each control after the one before it.
void SetTabOrder(const QList<QWidget*>& controls);

/// Gives an edit the focus with its whole text selected, as entering a field by keyboard does,
/// so that what the user types next replaces the old entry.
void EnterField(QLineEdit* edit);

/// A single-line edit: text pasted, dropped or set into it is taken up to its first line break,
/// as single-line fields on Windows take it, so the field never holds a CR or LF. Every field
/// whose text is kept or saved is one.
class LineEdit : public QLineEdit
{
public:
    explicit LineEdit(QWidget* parent = nullptr);
    LineEdit(const QString& text, QWidget* parent);
};

/// A single-line edit that takes typed digits only; pasted text is not filtered.
class DigitEdit : public LineEdit
{
public:
    using LineEdit::LineEdit;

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

/// A read-only field for a message of any length, such as one naming a long path: it wraps the
/// text, inside a long word where it must, and tells the height that shows all of it.
class MessageField : public QTextEdit
{
public:
    explicit MessageField(QWidget* parent);

    QString text() const { return toPlainText(); }
    void setText(const QString& text) { setPlainText(text); }
    /// The height that shows the whole text at the given width of the field.
    int fittingHeight(int widthPx) const;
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

/// Enter on a focused push button presses it, in every window of the program.
void InstallEnterPressesButtons();
/// Alt with a key is a command or nothing: it never types into a field of any window.
void InstallAltNeverTypes();

} // namespace varelo::ui
