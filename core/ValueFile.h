#pragma once

#include "Failure.h"

#include <QString>

namespace varelo {

enum class WriteMode { Replace, Append };

/// What a save's temporary file adds to the real file's name, before six letters or digits
/// ("Title.txt.varelo-save-Ab3xYz"): a name no user gives a file, so that start-up can remove
/// what a killed save left and nothing else.
inline constexpr const char* TemporaryMarker = ".varelo-save-";
inline constexpr int TemporaryRandomChars = 6;

/// Writes text to a regular file with CR LF line ends, whole or not at all: the new content goes
/// to a temporary file beside the real file (at the end of the name's links) that then takes its
/// place, so that a kill, a full disk or a file-size limit at any moment leaves the old content
/// whole. An append writes the old content and the text; only where the folder refuses new files
/// is the text added in place in one write, cut back on failure. A name that is, or leads to,
/// something else (a FIFO, a socket, a device, a folder, a link to nothing, a loop of links) is
/// never written nor replaced, however it changes while the save runs.
///
/// Text that Windows-1252 holds is stored in it, byte for byte as the files have always been;
/// a new file whose text needs other characters is UTF-8 behind a byte-order mark, and an
/// append keeps to the encoding the file already has (a file that cannot be read is not added
/// to, as its encoding is unknown).
Outcome<> WriteTextFile(const QString& fileName, const QString& text, WriteMode mode);

/// One value in a file of the working directory: the file's first line, written whole.
class ValueFile
{
public:
    explicit ValueFile(QString fileName) : m_fileName(std::move(fileName)) {}

    /// The first line, at most limit - 1 characters of it (the limit counts a terminating
    /// zero). A file that cannot be read, or is not a regular file (a link to nothing or a loop
    /// of links included), reads as the empty text.
    QString Read(int limit) const;
    /// The first line when it holds at most maxChars characters (UTF-16 units, as a text field
    /// counts them; a character is never cut in half). Reads no more of the file than that
    /// needs, and never waits. Otherwise the fault: Missing (no such file, or a name that is not
    /// a regular file), TooLong (the line goes on past maxChars), System (the file is there but
    /// could not be read).
    Outcome<QString> ReadLine(qsizetype maxChars) const;
    /// The whole text as ReadLine reads one line, its lines joined by LF; TooLong past maxChars.
    Outcome<QString> ReadLines(qsizetype maxChars) const;
    /// Replaces the file's content with the text, as WriteTextFile does; when it could not,
    /// an existing file keeps its content and the fault says why.
    Outcome<> Write(const QString& text) const;

private:
    QString m_fileName;
};

} // namespace varelo
