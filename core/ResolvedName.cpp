#include "ResolvedName.h"

#include <QCoreApplication>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace varelo {

// These texts in the user's language (the program's translations).
struct NameWords
{
    Q_DECLARE_TR_FUNCTIONS(NameWords)
};

namespace {

constexpr int MaxLinks = 40; // as the system's own lookups allow

struct Split
{
    QByteArray Folder;
    QByteArray Name;
};

// "a/b/c" into "a/b" and "c"; a name without a folder lies in "." (the current folder, or for a
// link's target the link's own folder); a name that ends in "/" means the folder itself.
Split split(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return {".", path};
    const QByteArray name = path.mid(slash + 1);
    return {slash == 0 ? QByteArray("/") : path.left(slash), name.isEmpty() ? "." : name};
}

ResolvedName unreachable(int error)
{
    ResolvedName resolved;
    resolved.Result = ResolvedName::State::Unreachable;
    resolved.Error = error;
    resolved.Reason = SystemReason(error);
    return resolved;
}

ResolvedName notAFile(const char* what)
{
    ResolvedName resolved;
    resolved.Result = ResolvedName::State::NotAFile;
    resolved.Reason = NameWords::tr("Not a regular file");
    if (what)
        resolved.Reason += QStringLiteral(" (%1)").arg(NameWords::tr(what));
    return resolved;
}

// What a link's folder that cannot be opened means: the link leads nowhere, or round in a loop.
ResolvedName linkGoesWrong(int error)
{
    if (error == ENOENT || error == ENOTDIR)
        return notAFile(QT_TRANSLATE_NOOP("NameWords", "a symbolic link to nothing"));
    if (error == ELOOP)
        return notAFile(QT_TRANSLATE_NOOP("NameWords", "a loop of symbolic links"));
    return unreachable(error);
}

QByteArray linkTarget(int linkFd)
{
    QByteArray target(4096, Qt::Uninitialized);
    const ssize_t n = ::readlinkat(linkFd, "", target.data(), std::size_t(target.size()));
    if (n < 0 || n == target.size())
        return {};
    target.truncate(n);
    return target;
}

} // namespace

FileHandle& FileHandle::operator=(FileHandle&& other) noexcept
{
    if (this != &other) {
        Close();
        m_fd = other.m_fd;
        other.m_fd = -1;
    }
    return *this;
}

FileHandle::~FileHandle()
{
    Close();
}

bool FileHandle::Close()
{
    if (m_fd < 0)
        return true;
    const int fd = m_fd;
    m_fd = -1;
    return ::close(fd) == 0;
}

QString SystemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

ResolvedName ResolveName(const QByteArray& path, Links links)
{
    Split where = split(path);
    FileHandle folder(::open(where.Folder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!folder.IsOpen())
        return unreachable(errno);
    for (int hop = 0; hop <= MaxLinks; ++hop) {
        // O_PATH opens nothing that could act (a device, a FIFO): it only pins what is there.
        FileHandle node(
            ::openat(folder.Fd(), where.Name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        if (!node.IsOpen() && errno == ENOENT && hop > 0)
            return notAFile(QT_TRANSLATE_NOOP("NameWords", "a symbolic link to nothing"));
        if (!node.IsOpen() && errno != ENOENT)
            return unreachable(errno);
        struct stat status = {};
        if (node.IsOpen() && ::fstat(node.Fd(), &status) != 0)
            return unreachable(errno);
        if (node.IsOpen() && S_ISLNK(status.st_mode)) {
            if (links == Links::Refuse)
                return notAFile(QT_TRANSLATE_NOOP("NameWords", "a symbolic link"));
            const QByteArray target = linkTarget(node.Fd());
            if (target.isEmpty())
                return notAFile(QT_TRANSLATE_NOOP("NameWords", "a symbolic link to nothing"));
            where = split(target);
            FileHandle next(
                ::openat(folder.Fd(), where.Folder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
            if (!next.IsOpen())
                return linkGoesWrong(errno);
            folder = std::move(next);
            continue;
        }
        if (node.IsOpen() && !S_ISREG(status.st_mode))
            return notAFile(nullptr);
        ResolvedName resolved;
        resolved.Result =
            node.IsOpen() ? ResolvedName::State::Regular : ResolvedName::State::Missing;
        resolved.Folder = std::move(folder);
        resolved.Name = where.Name;
        resolved.File = std::move(node);
        resolved.Mode = status.st_mode & 07777;
        return resolved;
    }
    return notAFile(QT_TRANSLATE_NOOP("NameWords", "a loop of symbolic links"));
}

FileHandle OpenResolved(const ResolvedName& name, int flags)
{
    // The handle's entry under /proc reopens exactly the file the lookup found, with the access
    // checks of a real open, however the name has changed since.
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(name.File.Fd());
    FileHandle file(::open(self.constData(), flags | O_CLOEXEC | O_NOCTTY));
    if (file.IsOpen() || errno != ENOENT)
        return file;
    // Without /proc, the name again, and a check that it still is the file found.
    FileHandle byName(::openat(name.Folder.Fd(), name.Name.constData(),
                               flags | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat found = {};
    struct stat opened = {};
    if (!byName.IsOpen() || ::fstat(name.File.Fd(), &found) != 0 ||
        ::fstat(byName.Fd(), &opened) != 0)
        return byName;
    if (found.st_dev != opened.st_dev || found.st_ino != opened.st_ino) {
        errno = ENOENT;
        return FileHandle();
    }
    return byName;
}

} // namespace varelo
