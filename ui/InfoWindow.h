#pragma once

#include <QMainWindow>
#include <initializer_list>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace varelo::ui {

/// What the four text windows share: a fixed, read-only text and a sizeable frame on the
/// button-face colour.
QPlainTextEdit* MakeMemo(QWidget* parent, const QString& text, const QFont& font, bool frame,
                         Qt::ScrollBarPolicy verticalScrollBar, const QColor& background);

/// Lays out a text window's client: the title line, the text taking the spare height, then each
/// button in a row of its own.
void SetTextClient(QMainWindow* window, QLabel* title, QPlainTextEdit* memo,
                   std::initializer_list<QPushButton*> buttons = {});

} // namespace varelo::ui
