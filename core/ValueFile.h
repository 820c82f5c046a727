#pragma once

#include <QString>
#include <memory>

class QFileDevice;

namespace varelo {

/// A text file opened to replace or to append, with CR LF line ends. The text is collected and
/// reaches the file whole at Close: a replace goes through a temporary file, so that a replace
/// that fails leaves the old content whole; an append is written in one piece and cut back to
/// the old end when it fails. Only regular files are written: a name that is, or links to,
/// something else (a FIFO, a socket, a device, a folder) fails to open and is left as it is.
///
/// Text that Windows-1252 holds is stored in it, byte for byte as the files have always been;
/// a new file whose text needs other characters is UTF-8 behind a byte-order mark, and an
/// append keeps to the encoding the file already has.
class TextOutFile
{
public:
    enum class Mode { Replace, Append };

    static TextOutFile Open(const QString& fileName, Mode mode);
    TextOutFile(TextOutFile&&) noexcept;
    TextOutFile& operator=(TextOutFile&&) noexcept;
    ~TextOutFile(); // an unclosed file is left as it was

    /// True when the file could not be opened.
    bool Failed() const { return m_failed; }
    /// Adds text for the file, each LF to become CR LF. Does nothing on a failed file.
    void Write(const QString& text);
    /// Writes the text and closes the file. True when all of it reached the file; false after
    /// any failure, with the file as it was before.
    bool Close();
    /// The system's reason for the first failure.
    QString ErrorString() const { return m_errorString; }

private:
    TextOutFile() = default;
    bool fail();
    bool replace(const QString& text);
    bool append(const QString& text);

    QString m_fileName;
    Mode m_mode = Mode::Replace;
    std::unique_ptr<QFileDevice> m_file;
    QString m_text;
    bool m_failed = false;
    QString m_errorString;
};

/// What a bounded read of a value file's first line found.
struct LineRead
{
    enum class Outcome {
        Read,      // the whole line
        Missing,   // no such file, or a name that is not a regular file
        TooLong,   // the line holds more characters than asked for
        Unreadable // the file is there but could not be read
    };
    Outcome Result = Outcome::Missing;
    QString Text;   // the line; when TooLong, as many of its characters as were asked for
    QString Reason; // why the line is not Read, for TooLong and Unreadable
};

/// One value in a file of the working directory: the file's first line, written whole.
class ValueFile
{
public:
    explicit ValueFile(QString fileName) : m_fileName(std::move(fileName)) {}

    /// The first line, at most limit - 1 characters of it (the limit counts a terminating
    /// zero). A file that cannot be read, or is not a regular file, reads as the empty text.
    QString Read(int limit) const;
    /// The first line when it holds at most maxChars characters (UTF-16 units, as a text field
    /// counts them; a character is never cut in half). Reads no more of the file than that
    /// needs, and never waits: a name that is not a regular file reads as missing.
    LineRead ReadLine(qsizetype maxChars) const;
    /// Replaces the file's content with the text; false when the file could not be opened or
    /// written, in which case an existing file keeps its content.
    bool Write(const QString& text) const;

private:
    QString m_fileName;
};

} // namespace varelo
