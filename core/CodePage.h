#pragma once

#include <QByteArray>
#include <QString>

namespace varelo {

/// The one 8-bit code page of every file the program touches: Windows-1252 on every system, so
/// files move to and from the Windows world unchanged.
namespace CodePage {

/// Each character becomes one byte; one the page cannot hold becomes its best-fit letter
/// (an accent dropped) where there is one, and '?' otherwise.
QByteArray Encode(const QString& text);

/// True when every character of the text has a byte of its own in the page, so that Encode
/// keeps it exactly.
bool Holds(const QString& text);

/// Each byte becomes one character; the five bytes the page leaves undefined map to U+0081 etc.
QString Decode(const QByteArray& bytes);

} // namespace CodePage
} // namespace varelo
