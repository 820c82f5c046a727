#pragma once

#include <QColor>
#include <QFont>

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

enum class FontStyle { Plain, Bold, Italic, BoldItalic };
QFont Tahoma(int pixelSize, FontStyle style = FontStyle::Plain);
QFont TimesNewRoman(int pixelSize, FontStyle style = FontStyle::Plain);

/// Background colour of an edit field.
QColor FieldColour(const QWidget* field);
void SetFieldColour(QWidget* field, const QColor& colour);

} // namespace varelo::ui
