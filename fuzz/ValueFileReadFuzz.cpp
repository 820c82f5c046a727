// Any file content and read limit: a value never holds more than limit - 1 characters, a line
// end or a zero byte.
#include "ValueFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

using namespace varelo;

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
    if (value.size() > std::max(limit - 1, 0))
        abort();
    if (value.contains(QLatin1Char('\r')) || value.contains(QLatin1Char('\n')) ||
        value.contains(QChar(0)))
        abort();
    return 0;
}
