#include "ValueFile.h"

#include "CodePage.h"

#include <QFile>
#include <QSaveFile>
#include <limits>

namespace varelo {

namespace {

constexpr char CtrlZ = 26;

QByteArray toDiskBytes(const QString& text)
{
    QByteArray bytes = CodePage::Encode(text);
    bytes.replace("\n", "\r\n");
    return bytes;
}

} // namespace

TextOutFile TextOutFile::Open(const QString& fileName, Mode mode)
{
    TextOutFile out;
    out.m_mode = mode;
    // Unbuffered, so that a short write (a full disk) shows in write()'s count at once.
    if (mode == Mode::Replace) {
        auto file = std::make_unique<QSaveFile>(fileName);
        // Where the folder refuses new files but the file itself is writable, write in place,
        // as the file can then still be opened for writing.
        file->setDirectWriteFallback(true);
        out.m_file = std::move(file);
        out.m_failed = !out.m_file->open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    } else {
        out.m_file = std::make_unique<QFile>(fileName);
        out.m_failed =
            !out.m_file->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered);
    }
    if (out.m_failed)
        out.m_errorString = out.m_file->errorString();
    return out;
}

TextOutFile::TextOutFile(TextOutFile&&) noexcept = default;
TextOutFile& TextOutFile::operator=(TextOutFile&&) noexcept = default;
TextOutFile::~TextOutFile() = default;

void TextOutFile::fail()
{
    if (!m_failed)
        m_errorString = m_file->errorString();
    m_failed = true;
    if (auto* save = qobject_cast<QSaveFile*>(m_file.get()))
        save->cancelWriting();
}

void TextOutFile::Write(const QString& text)
{
    if (m_failed || !m_file->isOpen())
        return;
    const QByteArray bytes = toDiskBytes(text);
    if (m_file->write(bytes) != bytes.size())
        fail();
}

bool TextOutFile::Close()
{
    if (!m_file || !m_file->isOpen())
        return false;
    if (auto* save = qobject_cast<QSaveFile*>(m_file.get())) {
        if (m_failed) {
            save->commit(); // cancelled: discards the temporary file
            return false;
        }
        if (!save->commit()) {
            m_errorString = save->errorString();
            m_failed = true;
        }
        return !m_failed;
    }
    auto* file = static_cast<QFile*>(m_file.get());
    if (!m_failed && !file->flush())
        fail();
    file->close();
    if (!m_failed && file->error() != QFileDevice::NoError)
        fail();
    return !m_failed;
}

QString ValueFile::Read(int limit) const
{
    return readBytes(limit > 0 ? limit - 1 : 0);
}

QString ValueFile::Read() const
{
    return readBytes(std::numeric_limits<qsizetype>::max());
}

QString ValueFile::readBytes(qsizetype maxBytes) const
{
    QFile file(m_fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray value;
    char c = 0;
    while (value.size() < maxBytes && file.getChar(&c)) {
        if (c == '\r')
            continue;
        if (c == '\n' || c == CtrlZ)
            break;
        value += c;
    }
    // The reader's buffer ends at a zero byte.
    const qsizetype zero = value.indexOf('\0');
    if (zero >= 0)
        value.truncate(zero);
    return CodePage::Decode(value);
}

bool ValueFile::Write(const QString& text) const
{
    TextOutFile file = TextOutFile::Open(m_fileName, TextOutFile::Mode::Replace);
    if (file.Failed())
        return false;
    file.Write(text);
    return file.Close();
}

} // namespace varelo
