// Any text: ParseNumber either refuses it with the conversion message, or gives a finite number
// that FormatFixed writes and ParseNumber reads back within the digits kept.
#include "Failure.h"
#include "NumberText.h"

#include <cmath>
#include <cstdlib>

using namespace varelo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromLatin1(reinterpret_cast<const char*>(data), qsizetype(size));
    const QChar separator = (size > 0 && data[0] & 1) ? QLatin1Char(',') : QLatin1Char('.');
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
