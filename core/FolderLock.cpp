#include "FolderLock.h"

#include <QFile>
#include <sys/stat.h>

namespace varelo {

FolderLock::FolderLock() : m_lock(QString::fromLatin1(FolderLockName)) {}

FolderLock::~FolderLock() = default; // QLockFile removes a held lock

bool FolderLock::Take(std::chrono::milliseconds wait)
{
    // The lock file's content is read to find its holder: a FIFO or a device in its place would
    // block that read or never end it.
    struct stat status = {};
    if (::stat(QFile::encodeName(m_lock.fileName()).constData(), &status) == 0 &&
        !S_ISREG(status.st_mode)) {
        m_errorString = QStringLiteral("%1 is not a regular file").arg(m_lock.fileName());
        return false;
    }
    // Where the folder takes no lock file (no right to create files, or no room for the lock's
    // few bytes), no copy can hold one, and the writes that follow meet the same refusal and
    // report it with its own reason.
    if (m_lock.tryLock(wait) || m_lock.error() != QLockFile::LockFailedError)
        return true;
    qint64 pid = 0;
    QString host;
    QString application;
    m_errorString = QStringLiteral("%1 is held by another copy of Varelo").arg(m_lock.fileName());
    if (m_lock.getLockInfo(&pid, &host, &application))
        m_errorString += QStringLiteral(" (process %1)").arg(pid);
    return false;
}

} // namespace varelo
