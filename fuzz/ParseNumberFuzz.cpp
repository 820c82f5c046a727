// Any text, in any script, with the decimal separators of Latin and Arabic number settings:
// ParseNumber either refuses it with the conversion message, or gives a finite number that
// FormatFixed writes and ParseNumber reads back within the digits kept.
#include "Failure.h"
#include "NumberText.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>

using namespace varelo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    // The first byte chooses the separator and how the rest becomes text: Latin-1, UTF-8 or
    // UTF-16, the last two reaching every character above U+00FF, lone surrogates included.
    static constexpr std::array<char16_t, 4> Separators = {u'.', u',', u'\u066b', u'\u00b7'};
    const QChar separator(Separators[data[0] & 3]);
    const char* bytes = reinterpret_cast<const char*>(data + 1);
    const auto count = qsizetype(size - 1);
    QString text;
    switch ((data[0] >> 2) % 3) {
    case 0:
        text = QString::fromLatin1(bytes, count);
        break;
    case 1:
        text = QString::fromUtf8(bytes, count);
        break;
    default:
        text.resize(count / 2);
        std::memcpy(text.data(), bytes, size_t(count / 2) * sizeof(QChar));
        break;
    }
    double value = 0;
    try {
        value = ParseNumber(text, separator);
    } catch (const Failure& e) {
        if (!e.message().contains(text) && e.message() != QLatin1String(messages::Overflow))
            abort();
        return 0;
    }
    if (!std::isfinite(value))
        abort();
    const QString written = FormatFixed(value, 15, 18, separator);
    const double back = ParseNumber(written, separator);
    const double tolerance = std::fabs(value) * 1e-14 + 1e-18;
    if (std::fabs(back - value) > tolerance)
        abort();
    return 0;
}
