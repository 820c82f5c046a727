// Any file content and read limit: a value never holds more than limit - 1 characters, a line
// end, a zero byte or half a character. The bounded whole-line read agrees with it: it finds the
// file, gives the same text, reads a line whole exactly when no larger bound reads more, and
// cuts a longer one where the limited read cuts it.
#include "ValueFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

using namespace varelo;

namespace {

bool hasHalfACharacter(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool high = text[i].isHighSurrogate();
        const bool low = text[i].isLowSurrogate();
        const bool nextLow = i + 1 < text.size() && text[i + 1].isLowSurrogate();
        const bool previousHigh = i > 0 && text[i - 1].isHighSurrogate();
        if ((high && !nextLow) || (low && !previousHigh))
            return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir dir;
    static const QString path = dir.filePath(QStringLiteral("Value.txt"));
    if (size < 1)
        return 0;
    const int limit = int(int8_t(data[0]));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        abort();
    file.write(reinterpret_cast<const char*>(data + 1), qint64(size - 1));
    file.close();

    const QString value = ValueFile(path).Read(limit);
    const qsizetype maxChars = std::max(limit - 1, 0);
    if (value.size() > maxChars || hasHalfACharacter(value))
        abort();
    if (value.contains(QLatin1Char('\r')) || value.contains(QLatin1Char('\n')) ||
        value.contains(QChar(0)))
        abort();

    const Outcome<QString> line = ValueFile(path).ReadLine(maxChars);
    const Outcome<QString> whole = ValueFile(path).ReadLine(qsizetype(size) + 1);
    if (!whole)
        abort();
    if (line && (*line != value || *whole != *line))
        abort();
    const bool tooLong = !line && line.fault().kind == FailureKind::TooLong;
    if (!line && !tooLong)
        abort();
    // A line cut at the bound is the start of the whole line, at most a half pair short.
    if (tooLong &&
        (whole->size() <= maxChars || !whole->startsWith(value) || value.size() < maxChars - 1))
        abort();
    return 0;
}
