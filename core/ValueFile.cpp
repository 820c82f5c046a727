#include "ValueFile.h"

#include "CodePage.h"
#include "Log.h"
#include "ResolvedName.h"

#include <QByteArrayView>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace varelo {

// These texts in the user's language (the program's translations).
struct FileWords
{
    Q_DECLARE_TR_FUNCTIONS(FileWords)
};

namespace {

// What a bounded read found, before it is told as an Outcome: the text, cut to the bound when
// the file holds more, or why there is none.
struct BoundedRead
{
    enum class State { Read, Missing, TooLong, Unreadable };
    State Result = State::Missing;
    QString Text;   // when TooLong, as many characters as were asked for
    QString Reason; // for TooLong and Unreadable
};

// How much of a file a bounded read takes.
enum class LinesRead { First, All };

constexpr char CtrlZ = 26;
constexpr QByteArrayView Utf8Mark("\xEF\xBB\xBF");
constexpr qsizetype BlockBytes = qsizetype{16} * 1024;

// Opens a regular file for reading; a closed handle otherwise, with `line` saying why. Nothing
// here waits or acts on a device: the name is looked up once and only what it showed to be a
// regular file is opened.
FileHandle openForReading(const QByteArray& path, BoundedRead& line)
{
    const ResolvedName name = ResolveName(path, Links::Follow);
    int error = name.Error;
    if (name.Result == ResolvedName::State::Regular) {
        FileHandle file = OpenResolved(name, O_RDONLY);
        if (file.IsOpen())
            return file;
        error = errno;
    }
    // A missing name, something that is not a file, a link to nothing: nothing to read.
    if (error != 0 && error != ENOENT && error != ENOTDIR) {
        line.Result = BoundedRead::State::Unreadable;
        line.Reason = SystemReason(error);
    }
    return FileHandle();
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
BoundedRead lineFrom(QString text, qsizetype maxChars, LinesRead lines)
{
    if (text.size() <= maxChars)
        return {BoundedRead::State::Read, text, {}};
    qsizetype keep = maxChars;
    if (keep > 0 && text.at(keep - 1).isHighSurrogate())
        --keep;
    text.truncate(keep);
    return {BoundedRead::State::TooLong, text,
            (lines == LinesRead::First
                 ? FileWords::tr("its first line holds more than %1 characters")
                 : FileWords::tr("it holds more than %1 characters"))
                .arg(maxChars)};
}

// The first line of an open file (or every line, LF kept between them): CR bytes dropped
// wherever they stand, up to an LF, a Ctrl-Z or the end of the file, and up to a zero byte (the
// old readers' buffers ended there). UTF-8 behind a byte-order mark, else Windows-1252. Reads in
// blocks and stops as soon as the text is known to hold more than maxChars characters.
BoundedRead readLines(int fd, qsizetype maxChars, LinesRead lines)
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
            return {BoundedRead::State::Unreadable, {}, SystemReason(errno)};
        QByteArrayView data(block.constData(), filled);
        if (first && data.startsWith(Utf8Mark)) {
            utf8 = true;
            data = data.sliced(Utf8Mark.size());
            maxBytes = 4 * (maxChars + 2);
        }
        for (const char c : data) {
            if (c == '\r')
                continue;
            const bool lineEnds = c == '\n' && lines == LinesRead::First;
            if (lineEnds || c == CtrlZ || c == '\0' || bytes.size() == maxBytes)
                return lineFrom(utf8 ? QString::fromUtf8(bytes) : CodePage::Decode(bytes), maxChars,
                                lines);
            bytes += c;
        }
        if (filled < block.size())
            return lineFrom(utf8 ? QString::fromUtf8(bytes) : CodePage::Decode(bytes), maxChars,
                            lines);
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

QByteArray withCrLf(QByteArray bytes)
{
    bytes.replace("\n", "\r\n");
    return bytes;
}

// The bytes the text adds to a file that begins so: an empty file starts as a new one; otherwise
// the text follows the file's encoding, so no file mixes two.
QByteArray addedBytes(const QString& text, const QByteArray& old)
{
    if (old.isEmpty())
        return withCrLf(newFileBytes(text));
    return withCrLf(old.startsWith(Utf8Mark) ? text.toUtf8() : CodePage::Encode(text));
}

FailureKind kindOf(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return FailureKind::NoRoom;
    case EACCES:
    case EPERM:
    case EROFS:
        return FailureKind::Refused;
    default:
        return FailureKind::System;
    }
}

// All of the bytes, or false with errno.
bool writeAll(int fd, QByteArrayView bytes)
{
    while (!bytes.isEmpty()) {
        const ssize_t n = ::write(fd, bytes.data(), std::size_t(bytes.size()));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        bytes = bytes.sliced(n);
    }
    return true;
}

// The whole file, or false with errno.
bool readAll(int fd, QByteArray& bytes)
{
    QByteArray block(BlockBytes, Qt::Uninitialized);
    for (;;) {
        const qsizetype filled = readBlock(fd, block.data(), block.size());
        if (filled < 0)
            return false;
        bytes.append(block.constData(), filled);
        if (filled < block.size())
            return true;
    }
}

bool isRegularEntry(int folder, const char* name)
{
    struct stat status = {};
    return ::fstatat(folder, name, &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(status.st_mode);
}

bool isLinkEntry(int folder, const char* name)
{
    struct stat status = {};
    return ::fstatat(folder, name, &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(status.st_mode);
}

QByteArray temporaryName(const QByteArray& name)
{
    static constexpr char Letters[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray temporary = name + TemporaryMarker;
    for (int i = 0; i < TemporaryRandomChars; ++i)
        temporary += Letters[QRandomGenerator::global()->bounded(int(sizeof Letters) - 1)];
    return temporary;
}

// One try at a save; again when the name turned into something else while it ran.
struct Attempt
{
    bool again = false;
    Outcome<> outcome;
};

class Save
{
public:
    Save(const QString& fileName, const QString& text, WriteMode mode)
        : m_fileName(fileName), m_text(text), m_mode(mode)
    {
    }

    Attempt Run();

private:
    Attempt failed(FailureKind kind, const QString& reason) const
    {
        return {false, Fault{kind, m_fileName, reason}};
    }
    Attempt failed(int error) const { return failed(kindOf(error), SystemReason(error)); }
    Attempt appendInPlace(const QByteArray& added);
    Attempt writeTemporary(const QByteArray& bytes);
    Attempt commit();
    void discardTemporary() const;

    QString m_fileName;
    QString m_text;
    WriteMode m_mode;
    ResolvedName m_target;
    QByteArray m_temporary;
};

Attempt Save::Run()
{
    m_target = ResolveName(QFile::encodeName(m_fileName), Links::Follow);
    switch (m_target.Result) {
    case ResolvedName::State::Unreachable:
        return failed(m_target.Error);
    case ResolvedName::State::NotAFile:
        return failed(FailureKind::NotAFile, m_target.Reason);
    case ResolvedName::State::Missing:
        return writeTemporary(withCrLf(newFileBytes(m_text)));
    case ResolvedName::State::Regular:
        break;
    }
    // A file the user may not write stays as it is, though its folder would take a new one.
    if (!OpenResolved(m_target, O_WRONLY).IsOpen())
        return failed(errno);
    if (m_mode == WriteMode::Replace)
        return writeTemporary(withCrLf(newFileBytes(m_text)));
    QByteArray old;
    const FileHandle reading = OpenResolved(m_target, O_RDONLY);
    if (!reading.IsOpen() || !readAll(reading.Fd(), old))
        return failed(FailureKind::UnknownEncoding,
                      FileWords::tr("%1, so its encoding is unknown").arg(SystemReason(errno)));
    const QByteArray added = addedBytes(m_text, old);
    Attempt whole = writeTemporary(old + added);
    // Where the folder takes no new file, the block goes in place, cut back on failure.
    if (!whole.outcome && whole.outcome.fault().kind == FailureKind::Refused &&
        m_temporary.isEmpty())
        return appendInPlace(added);
    return whole;
}

Attempt Save::writeTemporary(const QByteArray& bytes)
{
    const int folder = m_target.Folder.Fd();
    FileHandle file;
    for (int tries = 0; tries < 16 && !file.IsOpen(); ++tries) {
        const QByteArray name = temporaryName(m_target.Name);
        file = FileHandle(::openat(folder, name.constData(),
                                   O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
        if (file.IsOpen())
            m_temporary = name;
        else if (errno != EEXIST)
            return failed(errno);
    }
    if (!file.IsOpen())
        return failed(EEXIST);
    const bool keepsMode =
        m_target.Result != ResolvedName::State::Regular || ::fchmod(file.Fd(), m_target.Mode) == 0;
    if (!keepsMode || !writeAll(file.Fd(), bytes) || ::fsync(file.Fd()) != 0 || !file.Close()) {
        const int error = errno;
        discardTemporary();
        return failed(error);
    }
    return commit();
}

// Puts the finished temporary file in the name's place: over the regular file found, or under a
// name that was free, and never over anything else that took the name meanwhile.
Attempt Save::commit()
{
    const int folder = m_target.Folder.Fd();
    const char* name = m_target.Name.constData();
    const char* temporary = m_temporary.constData();
    int result = 0;
    if (m_target.Result == ResolvedName::State::Missing) {
        result = ::renameat2(folder, temporary, folder, name, RENAME_NOREPLACE);
        // A file system without that rename: a second link claims the name only while it is free.
        if (result != 0 && (errno == EINVAL || errno == ENOSYS)) {
            result = ::linkat(folder, temporary, folder, name, 0);
            if (result == 0)
                discardTemporary();
        }
    } else {
        // The exchange leaves what the name held under the temporary name, to be checked there:
        // the file found, or something that took the name meanwhile and is put back.
        result = ::renameat2(folder, temporary, folder, name, RENAME_EXCHANGE);
        if (result == 0 && !isRegularEntry(folder, temporary)) {
            ::renameat2(folder, temporary, folder, name, RENAME_EXCHANGE);
            discardTemporary();
            return {true, {}};
        }
        // A file system without the exchange: a check right before the rename.
        if (result != 0 && (errno == EINVAL || errno == ENOSYS)) {
            if (!isRegularEntry(folder, name)) {
                discardTemporary();
                return {true, {}};
            }
            result = ::renameat(folder, temporary, folder, name);
            m_temporary.clear();
        }
    }
    if (result != 0) {
        const int error = errno;
        discardTemporary();
        // The name came or went since it was looked up: another try looks again.
        if (error == EEXIST || error == ENOENT)
            return {true, {}};
        return failed(error);
    }
    discardTemporary(); // after an exchange: the old file
    return {false, {}};
}

// Only a regular file or a link goes: whatever else stands under the name is not ours.
void Save::discardTemporary() const
{
    if (m_temporary.isEmpty())
        return;
    const int folder = m_target.Folder.Fd();
    if (isRegularEntry(folder, m_temporary.constData()) ||
        isLinkEntry(folder, m_temporary.constData()))
        ::unlinkat(folder, m_temporary.constData(), 0);
}

Attempt Save::appendInPlace(const QByteArray& added)
{
    const FileHandle file = OpenResolved(m_target, O_WRONLY | O_APPEND);
    struct stat status = {};
    if (!file.IsOpen() || ::fstat(file.Fd(), &status) != 0)
        return failed(errno);
    if (writeAll(file.Fd(), added))
        return {false, {}};
    const int error = errno;
    // Said, not hidden: the file then holds part of the text.
    if (::ftruncate(file.Fd(), status.st_size) != 0)
        return failed(kindOf(error), FileWords::tr("%1 (the file could not be cut back: %2)")
                                         .arg(SystemReason(error), SystemReason(errno)));
    return failed(error);
}

} // namespace

Outcome<> WriteTextFile(const QString& fileName, const QString& text, WriteMode mode)
{
    constexpr int Tries = 3;
    Outcome<> outcome =
        Fault{FailureKind::Changed, fileName, FileWords::tr("It kept changing while it was saved")};
    for (int i = 0; i < Tries; ++i) {
        Attempt attempt = Save(fileName, text, mode).Run();
        if (!attempt.again) {
            outcome = std::move(attempt.outcome);
            break;
        }
    }
    if (outcome)
        qCInfo(lcFiles).noquote() << (mode == WriteMode::Replace ? "Wrote" : "Added to")
                                  << QDir::current().absoluteFilePath(fileName);
    else
        qCInfo(lcFiles).noquote() << "Could not write" << QDir::current().absoluteFilePath(fileName)
                                  << "-" << outcome.fault().reason;
    return outcome;
}

namespace {

BoundedRead readFile(const QString& fileName, qsizetype maxChars, LinesRead lines)
{
    BoundedRead line;
    const FileHandle file = openForReading(QFile::encodeName(fileName), line);
    if (!file.IsOpen())
        return line;
    return readLines(file.Fd(), std::max<qsizetype>(maxChars, 0), lines);
}

Outcome<QString> told(const QString& fileName, const BoundedRead& line)
{
    switch (line.Result) {
    case BoundedRead::State::Read:
        return line.Text;
    case BoundedRead::State::Missing:
        return Fault{FailureKind::Missing, fileName, FileWords::tr("there is no such file")};
    case BoundedRead::State::TooLong:
        return Fault{FailureKind::TooLong, fileName, line.Reason};
    case BoundedRead::State::Unreadable:
        break;
    }
    qCInfo(lcFiles).noquote() << "Could not read" << QDir::current().absoluteFilePath(fileName)
                              << "-" << line.Reason;
    return Fault{FailureKind::System, fileName, line.Reason};
}

} // namespace

Outcome<QString> ValueFile::ReadLine(qsizetype maxChars) const
{
    return told(m_fileName, readFile(m_fileName, maxChars, LinesRead::First));
}

Outcome<QString> ValueFile::ReadLines(qsizetype maxChars) const
{
    return told(m_fileName, readFile(m_fileName, maxChars, LinesRead::All));
}

QString ValueFile::Read(int limit) const
{
    // A longer line is cut to the limit, as the old readers' buffers cut it.
    return readFile(m_fileName, std::max(limit - 1, 0), LinesRead::First).Text;
}

Outcome<> ValueFile::Write(const QString& text) const
{
    return WriteTextFile(m_fileName, text, WriteMode::Replace);
}

} // namespace varelo
