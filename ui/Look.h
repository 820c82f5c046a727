#pragma once

#include "Contrast.h"

#include <QColor>
#include <QFont>
#include <thread>

class QWidget;

/// The program's look: its colours and the fonts its windows are drawn with.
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

/// Has the font system read its configuration and its list of fonts on another thread: called
/// before the QApplication is made, it does so while Qt connects to the display.
void StartFontSystemEarly();
/// Once the QApplication exists, and after that early start: has Qt list the fonts and look up
/// the program's faces (the families standing in for the Windows fonts, the fallbacks for other
/// scripts) on another thread, while the first window is made and put on screen. A font asked
/// for meanwhile waits for what it needs; the thread has ended when the returned object is gone.
[[nodiscard]] std::jthread PrepareFontsAside();

/// The faces fall back, for a script their family lacks (Arabic, Hebrew and others), to an
/// installed family that has it.
enum class FontStyle { Plain, Bold, Italic, BoldItalic };
QFont Tahoma(int pixelSize, FontStyle style = FontStyle::Plain);
QFont TimesNewRoman(int pixelSize, FontStyle style = FontStyle::Plain);
/// The font for a text in any script: the font itself where it draws every character, else the
/// font with as much of its bold and italic kept as a face that draws them has (no installed
/// face may draw Arabic in bold italic, where one draws it in bold).
QFont FontDrawing(const QFont& font, const QString& text);

/// Draws every window in the desktop's own style, as Qt chose it (or as -style asked), with one
/// change that costs the start-up nothing: the menu bar's overflow button, made with every menu
/// bar, takes its arrow from the style's built-in picture rather than from an image file.
void UseProgramStyle();

/// A design colour as drawn on a background: itself where it is readable there (text at 4.5:1,
/// a line or mark at 3:1, as on a light palette), else a readable shade of its hue (as on a dark
/// one). Every fixed colour the windows and the profile draw with goes through it.
QColor Readable(const QColor& design, const QColor& background, Drawn drawn = Drawn::Text);
/// A design colour for text on the widget's own background.
QColor ReadableOn(const QColor& design, const QWidget* widget);

/// Background colour of an edit field.
QColor FieldColour(const QWidget* field);
/// Colours an edit field's background; its text stays the palette's where that is readable on
/// it, and is black or white where it is not (black on the red and yellow warnings).
void SetFieldColour(QWidget* field, const QColor& colour);

} // namespace varelo::ui
