#pragma once

#include <QByteArray>
#include <QString>

namespace varelo {

/// A file descriptor, closed when it goes.
class FileHandle
{
public:
    FileHandle() = default;
    explicit FileHandle(int fd) : m_fd(fd) {}
    FileHandle(FileHandle&& other) noexcept : m_fd(other.m_fd) { other.m_fd = -1; }
    FileHandle& operator=(FileHandle&& other) noexcept;
    ~FileHandle();
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    bool IsOpen() const { return m_fd >= 0; }
    int Fd() const { return m_fd; }
    /// Closes it now; false with errno when the system reports a failure (a late write error).
    bool Close();

private:
    int m_fd = -1;
};

/// Whether the links a name is made of are followed to what they lead to.
enum class Links { Follow, Refuse };

/// A name looked up once, its symbolic links followed one by one: the folder that holds what it
/// finally names, that last name, and for a regular file a handle on that very file that stays
/// with it whatever becomes of the name meanwhile. Every decision that a name is a regular file
/// is made here, and what is done next acts on what this one lookup found.
struct ResolvedName
{
    enum class State {
        Regular,    // a regular file, directly or at the end of its links
        Missing,    // nothing under the name itself, which a save may create
        NotAFile,   // something else: a FIFO, socket, device or folder, a link to nothing, a loop
        Unreachable // the folder could not be searched; Error says why
    };
    State Result = State::Missing;
    FileHandle Folder; // where the last name lies (O_PATH)
    QByteArray Name;   // the last name, in Folder
    FileHandle File;   // the regular file itself (O_PATH), when Regular
    unsigned Mode = 0; // its permission bits, when Regular
    int Error = 0;     // when Unreachable
    QString Reason;    // why it is NotAFile or Unreachable
};

ResolvedName ResolveName(const QByteArray& path, Links links);

/// Opens the regular file the name was resolved to, that very file, with these open flags;
/// a closed handle with errno set when the system refuses.
FileHandle OpenResolved(const ResolvedName& name, int flags);

/// The system's words for an errno value.
QString SystemReason(int error);

} // namespace varelo
