#include "ValueFile.h"

#include "CodePage.h"

#include <QByteArrayView>
#include <QFile>
#include <QSaveFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace varelo {

namespace {

constexpr char CtrlZ = 26;
constexpr QByteArrayView Utf8Mark("\xEF\xBB\xBF");
constexpr qsizetype BlockBytes = qsizetype{16} * 1024;

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QString notAFileReason()
{
    return QStringLiteral("Not a regular file");
}

// True when the name, followed through its links, is there and is not a regular file.
bool namesSomethingElse(const QByteArray& path)
{
    struct stat status = {};
    return ::stat(path.constData(), &status) == 0 && !S_ISREG(status.st_mode);
}

bool isRegular(int fd)
{
    struct stat status = {};
    return ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
}

class ClosedOnExit
{
public:
    explicit ClosedOnExit(int fd) : m_fd(fd) {}
    ~ClosedOnExit() { ::close(m_fd); }
    ClosedOnExit(const ClosedOnExit&) = delete;
    ClosedOnExit& operator=(const ClosedOnExit&) = delete;

private:
    int m_fd;
};

// Opens a regular file for reading; -1 otherwise, with `line` saying why. Nothing here waits:
// a name that is something else reads as missing and is not even opened where the name shows
// it first (opening a device can act), and O_NONBLOCK covers a FIFO put in its place meanwhile.
int openForReading(const QByteArray& path, LineRead& line)
{
    if (namesSomethingElse(path))
        return -1;
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        // A missing name, a dangling or looping link, or a socket: nothing to read.
        if (error != ENOENT && error != ENOTDIR && error != ELOOP && error != ENXIO) {
            line.Result = LineRead::Outcome::Unreadable;
            line.Reason = systemReason(error);
        }
        return -1;
    }
    if (!isRegular(fd)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Fills the buffer from the file; fewer bytes only at its end. -1 on a read error.
qsizetype readBlock(int fd, char* buffer, qsizetype size)
{
    qsizetype filled = 0;
    while (filled < size) {
        const ssize_t n = ::read(fd, buffer + filled, size_t(size - filled));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return -1;
        if (n == 0)
            break;
        filled += n;
    }
    return filled;
}

// The line's first maxChars characters, a surrogate pair kept whole or left out.
LineRead lineFrom(QString text, qsizetype maxChars)
{
    if (text.size() <= maxChars)
        return {LineRead::Outcome::Read, text, {}};
    qsizetype keep = maxChars;
    if (keep > 0 && text.at(keep - 1).isHighSurrogate())
        --keep;
    text.truncate(keep);
    return {LineRead::Outcome::TooLong, text,
            QStringLiteral("its first line holds more than %1 characters").arg(maxChars)};
}

// The first line of an open file: CR bytes dropped wherever they stand, up to an LF, a Ctrl-Z
// or the end of the file, and up to a zero byte (the old readers' buffers ended there). UTF-8
// behind a byte-order mark, else Windows-1252. Reads in blocks and stops as soon as the line
// is known to hold more than maxChars characters.
LineRead readFirstLine(int fd, qsizetype maxChars)
{
    // A byte a character in Windows-1252, up to four in UTF-8; one character more shows that
    // the line goes on.
    qsizetype maxBytes = maxChars + 1;
    bool utf8 = false;
    QByteArray bytes;
    QByteArray block(BlockBytes, Qt::Uninitialized);
    for (bool first = true;; first = false) {
        const qsizetype filled = readBlock(fd, block.data(), block.size());
        if (filled < 0)
            return {LineRead::Outcome::Unreadable, {}, systemReason(errno)};
        QByteArrayView data(block.constData(), filled);
        if (first && data.startsWith(Utf8Mark)) {
            utf8 = true;
            data = data.sliced(Utf8Mark.size());
            maxBytes = 4 * (maxChars + 2);
        }
        for (const char c : data) {
            if (c == '\r')
                continue;
            if (c == '\n' || c == CtrlZ || c == '\0' || bytes.size() == maxBytes)
                return lineFrom(utf8 ? QString::fromUtf8(bytes) : CodePage::Decode(bytes),
                                maxChars);
            bytes += c;
        }
        if (filled < block.size())
            return lineFrom(utf8 ? QString::fromUtf8(bytes) : CodePage::Decode(bytes), maxChars);
    }
}

// A file that begins with the text: Windows-1252 where that holds it, else UTF-8 behind the
// mark. Text whose Windows-1252 bytes would begin like the mark goes as UTF-8 as well, or it
// would read back as UTF-8.
QByteArray newFileBytes(const QString& text)
{
    if (CodePage::Holds(text)) {
        QByteArray bytes = CodePage::Encode(text);
        if (!bytes.startsWith(Utf8Mark))
            return bytes;
    }
    return Utf8Mark.toByteArray() + text.toUtf8();
}

bool startsWithMark(const QString& fileName)
{
    LineRead ignored;
    const int fd = openForReading(QFile::encodeName(fileName), ignored);
    if (fd < 0)
        return false;
    ClosedOnExit closed(fd);
    char start[3] = {};
    return readBlock(fd, start, sizeof start) == Utf8Mark.size() &&
           QByteArrayView(start, sizeof start) == Utf8Mark;
}

QByteArray withCrLf(QByteArray bytes)
{
    bytes.replace("\n", "\r\n");
    return bytes;
}

// Unbuffered, a write stops short at a full disk without saying why; writing the rest then
// fails with the reason.
bool writeAll(QIODevice& device, const QByteArray& bytes)
{
    for (qint64 written = 0; written < bytes.size();) {
        const qint64 n = device.write(bytes.constData() + written, bytes.size() - written);
        if (n <= 0)
            return false;
        written += n;
    }
    return true;
}

// Opens a regular file to add to it, creating it when missing; -1 otherwise, with the reason.
int openForAppending(const QByteArray& path, QString& reason)
{
    const int fd = ::open(path.constData(),
                          O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0) {
        reason = systemReason(errno);
        return -1;
    }
    if (!isRegular(fd)) {
        ::close(fd);
        reason = notAFileReason();
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

} // namespace

TextOutFile TextOutFile::Open(const QString& fileName, Mode mode)
{
    TextOutFile out;
    out.m_fileName = fileName;
    out.m_mode = mode;
    const QByteArray path = QFile::encodeName(fileName);
    // A replace would put a regular file in place of the FIFO or device, or of the file a link
    // leads to, and an append would write into it.
    if (namesSomethingElse(path)) {
        out.m_failed = true;
        out.m_errorString = notAFileReason();
        return out;
    }
    if (mode == Mode::Replace) {
        // Where the folder refuses the temporary file, the open fails: writing in place instead
        // could leave the file half written.
        auto file = std::make_unique<QSaveFile>(fileName);
        out.m_failed = !file->open(QIODevice::WriteOnly | QIODevice::Unbuffered);
        if (out.m_failed)
            out.m_errorString = file->errorString();
        out.m_file = std::move(file);
        return out;
    }
    const int fd = openForAppending(path, out.m_errorString);
    out.m_failed = fd < 0;
    if (out.m_failed)
        return out;
    auto file = std::make_unique<QFile>();
    out.m_failed = !file->open(fd, QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered,
                               QFileDevice::AutoCloseHandle);
    if (out.m_failed)
        out.m_errorString = file->errorString();
    out.m_file = std::move(file);
    return out;
}

TextOutFile::TextOutFile(TextOutFile&&) noexcept = default;
TextOutFile& TextOutFile::operator=(TextOutFile&&) noexcept = default;
TextOutFile::~TextOutFile() = default;

bool TextOutFile::fail()
{
    m_errorString = m_file->errorString();
    m_failed = true;
    return false;
}

void TextOutFile::Write(const QString& text)
{
    if (!m_failed)
        m_text += text;
}

bool TextOutFile::Close()
{
    if (m_failed || !m_file->isOpen())
        return false;
    return m_mode == Mode::Replace ? replace(m_text) : append(m_text);
}

bool TextOutFile::replace(const QString& text)
{
    auto* file = static_cast<QSaveFile*>(m_file.get());
    if (!writeAll(*file, withCrLf(newFileBytes(text)))) {
        fail();
        file->cancelWriting();
        file->commit(); // cancelled: discards the temporary file
        return false;
    }
    return file->commit() || fail();
}

bool TextOutFile::append(const QString& text)
{
    auto* file = static_cast<QFile*>(m_file.get());
    // The block goes in one write after the present end, which is where a failure cuts the file
    // back to, so that no part of a block is ever left behind. An empty file starts as a new
    // one; otherwise the block follows the file's encoding, so no file mixes two.
    const qint64 end = file->size();
    const QByteArray bytes = end == 0                     ? newFileBytes(text)
                             : startsWithMark(m_fileName) ? text.toUtf8()
                                                          : CodePage::Encode(text);
    if (!writeAll(*file, withCrLf(bytes))) {
        fail();
        // Said, not hidden: the report then holds part of a block.
        if (!file->resize(end))
            m_errorString +=
                QStringLiteral(" (the report could not be cut back: %1)").arg(file->errorString());
        file->close();
        return false;
    }
    file->close();
    return file->error() == QFileDevice::NoError || fail();
}

LineRead ValueFile::ReadLine(qsizetype maxChars) const
{
    LineRead line;
    const int fd = openForReading(QFile::encodeName(m_fileName), line);
    if (fd < 0)
        return line;
    ClosedOnExit closed(fd);
    return readFirstLine(fd, std::max<qsizetype>(maxChars, 0));
}

QString ValueFile::Read(int limit) const
{
    return ReadLine(std::max(limit - 1, 0)).Text;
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
