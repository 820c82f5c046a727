#include "NumberText.h"

#include "Failure.h"

#include <QCoreApplication>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <string>

namespace varelo {

// These texts in the user's language (the program's translations).
struct NumberWords
{
    Q_DECLARE_TR_FUNCTIONS(NumberWords)
};

namespace {

[[noreturn]] void throwNotANumber(const QString& text)
{
    throw Failure(FailureKind::NotANumber,
                  NumberWords::tr("'%1' is not a valid floating point value").arg(text));
}

// strtod follows the process locale, which Qt sets from the user's settings; the normalised text
// always uses '.', so it is read in the C locale.
double readCText(const std::string& text)
{
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
    return strtod_l(text.c_str(), nullptr, cLocale);
}

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

double ParseNumber(const QString& text, QChar decimalSeparator)
{
    qsizetype i = 0;
    const qsizetype size = text.size();
    auto takeDigits = [&](std::string& into) {
        while (i < size && isDigit(text[i]))
            into += char(text[i++].unicode());
    };
    auto skipBlanks = [&] {
        while (i < size && text[i] == QLatin1Char(' '))
            ++i;
    };

    std::string normalised;
    skipBlanks();
    if (i < size && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        normalised += char(text[i++].unicode());

    std::string integerDigits;
    std::string fractionDigits;
    takeDigits(integerDigits);
    bool separator = false;
    if (i < size && text[i] == decimalSeparator) {
        separator = true;
        ++i;
        takeDigits(fractionDigits);
    }
    if (integerDigits.empty() && fractionDigits.empty() && !separator)
        throwNotANumber(text);
    normalised += integerDigits.empty() ? "0" : integerDigits;
    if (!fractionDigits.empty())
        normalised += '.' + fractionDigits;

    if (i < size && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        ++i;
        normalised += 'e';
        if (i < size && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
            normalised += char(text[i++].unicode());
        std::string exponentDigits;
        takeDigits(exponentDigits);
        if (exponentDigits.empty())
            throwNotANumber(text);
        normalised += exponentDigits;
    }
    skipBlanks();
    if (i != size)
        throwNotANumber(text);

    const double value = readCText(normalised);
    // Only a pasted exponent can get here: the number is too large for a double.
    if (std::isinf(value))
        throw Failure(FailureKind::Overflow,
                      QCoreApplication::translate("varelo::Failure", messages::Overflow));
    return value;
}

namespace {

constexpr int SignificantDigits = 18;

// The value as significant decimal digits d1 d2 ... and the exponent E with value 0.d1d2... * 10^E.
struct DecimalDigits
{
    char digits[SignificantDigits + 1] = {};
    int count = 0;
    int exponent = 0;
};

DecimalDigits decimalDigits(double magnitude)
{
    DecimalDigits out;
    if (magnitude == 0)
        return out;
    char text[40]; // "d.ddddddddddddddddde+XXX"
    const char* end = std::to_chars(text, text + sizeof text, magnitude,
                                    std::chars_format::scientific, SignificantDigits - 1)
                          .ptr;
    out.digits[out.count++] = text[0];
    const char* p = text + 2;
    for (; *p != 'e'; ++p)
        out.digits[out.count++] = *p;
    int power = 0;
    std::from_chars(p + (p[1] == '+' ? 2 : 1), end, power);
    out.exponent = power + 1;
    return out;
}

// Keeps `count` digits, rounding half away from zero; a carry out of the first digit becomes "1".
void roundTo(DecimalDigits& d, int count)
{
    if (count < 0) {
        d.count = 0;
        return;
    }
    if (count >= d.count)
        return;
    const bool roundUp = d.digits[count] >= '5';
    d.count = count;
    if (!roundUp)
        return;
    int i = count - 1;
    while (i >= 0 && d.digits[i] == '9')
        d.digits[i--] = '0';
    if (i < 0) {
        d.digits[0] = '1';
        d.count = 1;
        ++d.exponent;
    } else {
        ++d.digits[i];
    }
}

// Builds a short text in place; every FormatFixed result is well under its capacity.
class TextBuffer
{
public:
    void add(char16_t c) { m_text[m_size++] = c; }
    void add(QChar c) { add(char16_t(c.unicode())); }
    void addDigits(const char* digits, int count)
    {
        for (int i = 0; i < count; ++i)
            add(char16_t(digits[i]));
    }
    void addZeros(int count)
    {
        for (int i = 0; i < count; ++i)
            add(u'0');
    }
    QString text() const { return QString(reinterpret_cast<const QChar*>(m_text), m_size); }

private:
    char16_t m_text[96];
    int m_size = 0;
};

} // namespace

QString FormatFixed(double value, int precision, int digits, QChar decimalSeparator)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    precision = std::clamp(precision, 2, SignificantDigits);
    digits = std::min(digits, SignificantDigits);

    bool negative = std::signbit(value);
    DecimalDigits d = decimalDigits(std::fabs(value));
    roundTo(d, std::min(d.exponent + digits, precision));
    while (d.count > 0 && d.digits[d.count - 1] == '0')
        --d.count;
    if (d.count == 0) {
        negative = false;
        d.exponent = 0;
    }

    TextBuffer out;
    if (negative)
        out.add(u'-');
    if (d.exponent > precision) {
        out.add(char16_t(d.digits[0]));
        if (d.count > 1) {
            out.add(decimalSeparator);
            out.addDigits(d.digits + 1, d.count - 1);
        }
        const int power = d.exponent - 1;
        out.add(u'E');
        if (power < 0)
            out.add(u'-');
        char powerText[8];
        const int powerLength =
            int(std::to_chars(powerText, powerText + sizeof powerText, std::abs(power)).ptr -
                powerText);
        // The exponent is padded to the count of decimals asked for ("1E04" at two decimals,
        // "1.235E4" at none), but only up to four: that is how the numbers were always shown,
        // and reports and saved results hold them so.
        out.addZeros((digits <= 4 ? digits : 0) - powerLength);
        out.addDigits(powerText, powerLength);
        return out.text();
    }

    // Fixed form: the integer part, then exactly `digits` decimals.
    const int integerDigits = std::max(d.exponent, 0);
    if (integerDigits == 0) {
        out.add(u'0');
    } else {
        out.addDigits(d.digits, std::min(integerDigits, d.count));
        out.addZeros(integerDigits - d.count);
    }
    if (digits > 0) {
        out.add(decimalSeparator);
        const int leadingZeros = std::min(-std::min(d.exponent, 0), digits);
        const int fractionDigits = std::clamp(d.count - integerDigits, 0, digits - leadingZeros);
        out.addZeros(leadingZeros);
        out.addDigits(d.digits + integerDigits, fractionDigits);
        out.addZeros(digits - leadingZeros - fractionDigits);
    }
    return out.text();
}

TypedNumber ReadTypedNumber(const QString& text, QChar decimalSeparator)
{
    TypedNumber read;
    if (text.trimmed().isEmpty())
        return read;
    const QChar other = decimalSeparator == QLatin1Char('.') ? QLatin1Char(',') : QLatin1Char('.');
    const qsizetype at = text.indexOf(other);
    QString normal = text;
    if (at >= 0) {
        qsizetype digitsAfter = 0;
        while (at + 1 + digitsAfter < text.size() && isDigit(text[at + 1 + digitsAfter]))
            ++digitsAfter;
        // Three digits after the other separator read as a thousands separator just as well.
        if (text.count(other) > 1 || text.contains(decimalSeparator) || digitsAfter == 3) {
            read.Problem = NumberWords::tr("'%1' could be read two ways: type it with '%2' as the "
                                           "decimal separator and no thousands separator")
                               .arg(text, decimalSeparator);
            return read;
        }
        normal[at] = decimalSeparator;
    }
    try {
        read.Value = ParseNumber(normal, decimalSeparator);
    } catch (const Failure& f) {
        read.Problem = f.kind() == FailureKind::Overflow
                           ? NumberWords::tr("'%1' is too large").arg(text)
                           : NumberWords::tr("'%1' is not a number").arg(text);
    }
    return read;
}

} // namespace varelo
