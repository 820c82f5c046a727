#include "CodePage.h"

#include <QList>
#include <QStringView>
#include <algorithm>
#include <array>

namespace varelo::CodePage {

namespace {

// Characters of bytes 0x80 to 0x9F; the undefined ones map to the C1 control of the same value,
// as Windows itself converts them.
constexpr std::array<char16_t, 32> HighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr char Substitute = '?';

int byteFor(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return int(c);
    for (size_t i = 0; i < HighControls.size(); ++i)
        if (HighControls[i] == c)
            return int(0x80 + i);
    return -1;
}

// Follows a character's decomposition to its base letter: "ā" to "a", "ǆ" to "d".
char bestFit(char32_t c)
{
    for (int depth = 0; depth < 4; ++depth) {
        const QString decomposition = QChar::decomposition(c);
        if (decomposition.isEmpty())
            return Substitute;
        c = decomposition.toUcs4().value(0);
        const int b = byteFor(c);
        if (b >= 0x20)
            return char(b);
    }
    return Substitute;
}

} // namespace

QByteArray Encode(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    for (char32_t c : QStringView(text).toUcs4()) {
        const int b = byteFor(c);
        out += b >= 0 ? char(b) : bestFit(c);
    }
    return out;
}

bool Holds(const QString& text)
{
    const QList<uint> characters = QStringView(text).toUcs4();
    return std::all_of(characters.begin(), characters.end(),
                       [](char32_t c) { return byteFor(c) >= 0; });
}

QString Decode(const QByteArray& bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        out += (b >= 0x80 && b < 0xA0) ? QChar(HighControls[b - 0x80]) : QChar(char16_t(b));
    }
    return out;
}

} // namespace varelo::CodePage
