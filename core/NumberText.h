#pragma once

#include <QChar>
#include <QString>
#include <optional>

/// The conversions between the figures a user types and numbers, and the calculator's figures as
/// shown, all with the decimal separator of the user's number settings. The planner's figures,
/// the profile's axis marks and the planner's kept settings have formats of their own
/// (PlanFigures, AxisTicks, PlanOptions).
namespace varelo {

/// Converts an entry text into a number; throws Failure with the conversion message when the
/// text is not a number, and "Floating point overflow" when it is too large for a double.
double ParseNumber(const QString& text, QChar decimalSeparator);

/// Fixed-point text with at most `precision` significant digits and `digits` decimals; switches
/// to exponent form when the integer part would need more than `precision` digits.
QString FormatFixed(double value, int precision, int digits, QChar decimalSeparator);

/// A number a pilot typed, or a kept option's text: no value for a blank text, otherwise the
/// value or the problem in words.
struct TypedNumber
{
    std::optional<double> Value;
    QString Problem;
};

/// Reads a typed number with either decimal separator, as it was meant: "20.5" is 20.5 also
/// where the separator is a comma. A text that could be read two ways ("10,000": ten thousand
/// or ten) or holds both separators is refused with a message, never read as another number.
TypedNumber ReadTypedNumber(const QString& text, QChar decimalSeparator);

} // namespace varelo
