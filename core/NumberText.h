#pragma once

#include <QChar>
#include <QString>

/// The program's only conversions between numbers and text, both with the decimal separator of
/// the user's number settings.
namespace varelo {

/// Converts an entry text into a number; throws Failure with the conversion message when the
/// text is not a number, and "Floating point overflow" when it is too large for a double.
double ParseNumber(const QString& text, QChar decimalSeparator);

/// Fixed-point text with at most `precision` significant digits and `digits` decimals; switches
/// to exponent form when the integer part would need more than `precision` digits.
QString FormatFixed(double value, int precision, int digits, QChar decimalSeparator);

} // namespace varelo
