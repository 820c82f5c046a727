// Any value, precision and digit count: FormatFixed writes NAN, INF, -INF, a fixed-point text with
// exactly the digits asked for, or an exponent form; never a negative zero.
#include "NumberText.h"

#include <QRegularExpression>
#include <cstdlib>
#include <cstring>

using namespace varelo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < sizeof(double) + 2)
        return 0;
    double value = 0;
    std::memcpy(&value, data, sizeof value);
    const int precision = int(int8_t(data[sizeof value]));
    const int digits = int(int8_t(data[sizeof value + 1])) % 24;
    const QString text = FormatFixed(value, precision, digits, QLatin1Char('.'));

    static const QRegularExpression special(QStringLiteral("^(NAN|INF|-INF)$"));
    static const QRegularExpression exponent(QStringLiteral("^-?[0-9](\\.[0-9]*[1-9])?E-?[0-9]+$"));
    static const QRegularExpression fixed(QStringLiteral("^-?(0|[1-9][0-9]*)(\\.[0-9]+)?$"));
    if (special.match(text).hasMatch())
        return 0;
    if (exponent.match(text).hasMatch())
        return text.startsWith(QLatin1String("-0")) ? (abort(), 0) : 0;
    if (!fixed.match(text).hasMatch())
        abort();
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    const int decimals = point < 0 ? 0 : int(text.size() - point - 1);
    if (decimals != (digits > 0 ? std::min(digits, 18) : 0))
        abort();
    if (text.startsWith(QLatin1Char('-')) &&
        !text.contains(QRegularExpression(QStringLiteral("[1-9]"))))
        abort(); // a negative zero
    return 0;
}
