#pragma once

#include <QString>
#include <memory>

class QFileDevice;

namespace varelo {

/// A text file opened to replace or to append, written in pieces and closed, with the program's
/// code page and CR LF line ends. A replace goes through a temporary file, so a replace that
/// fails leaves the old content whole.
class TextOutFile
{
public:
    enum class Mode { Replace, Append };

    static TextOutFile Open(const QString& fileName, Mode mode);
    TextOutFile(TextOutFile&&) noexcept;
    TextOutFile& operator=(TextOutFile&&) noexcept;
    ~TextOutFile(); // an unclosed replace is discarded

    /// True when the file could not be opened.
    bool Failed() const { return m_failed; }
    /// Encodes the text, LF as CR LF. Does nothing once anything has failed.
    void Write(const QString& text);
    /// True when every byte reached the file and the file was closed; false after any failure.
    bool Close();
    /// The system's reason for the first failure.
    QString ErrorString() const { return m_errorString; }

private:
    TextOutFile() = default;
    void fail();

    std::unique_ptr<QFileDevice> m_file;
    Mode m_mode = Mode::Replace;
    bool m_failed = false;
    QString m_errorString;
};

/// One value in a file of the working directory: the file's first line, written whole.
class ValueFile
{
public:
    explicit ValueFile(QString fileName) : m_fileName(std::move(fileName)) {}

    /// The first line, at most limit - 1 bytes of it (the limit counts a terminating zero).
    /// A file that cannot be opened reads as the empty text.
    QString Read(int limit) const;
    /// The whole first line.
    QString Read() const;
    /// Replaces the file's content with the text; false when the file could not be opened or
    /// written, in which case an existing file keeps its content.
    bool Write(const QString& text) const;

private:
    QString readBytes(qsizetype maxBytes) const;

    QString m_fileName;
};

} // namespace varelo
