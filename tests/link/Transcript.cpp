#include "Transcript.h"

#include <QFile>

namespace {

QByteArray Unescaped(QByteArrayView text)
{
    QByteArray bytes;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            bytes += text[i];
            continue;
        }
        const char next = text[++i];
        bytes += next == 'r' ? '\r' : next == 'n' ? '\n' : next;
    }
    return bytes;
}

} // namespace

std::vector<Exchange> ReadTranscript(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    std::vector<Exchange> exchanges;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.startsWith("> "))
            exchanges.push_back({line.mid(2), {}});
        else if (line.startsWith("< ") && !exchanges.empty())
            exchanges.back().answer = Unescaped(QByteArrayView(line).sliced(2));
    }
    return exchanges;
}
