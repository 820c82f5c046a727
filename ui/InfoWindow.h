#pragma once

#include <QMainWindow>

class QPlainTextEdit;

namespace varelo::ui {

/// What the four text windows share: a fixed, read-only text and a sizeable frame on the
/// button-face colour.
QPlainTextEdit* MakeMemo(QWidget* parent, const QString& text, const QFont& font, bool frame,
                         Qt::ScrollBarPolicy verticalScrollBar, const QColor& background);

/// Adds a command to the window's menu bar itself, acting on a click.
QAction* AddBarAction(QMainWindow* window, const char* objectName, const QString& caption);

} // namespace varelo::ui
