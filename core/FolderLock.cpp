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
    if (m_lock.tryLock(wait) || m_lock.error() == QLockFile::PermissionError)
        return true;
    qint64 pid = 0;
    QString host;
    QString application;
    m_errorString = m_lock.error() == QLockFile::LockFailedError &&
                            m_lock.getLockInfo(&pid, &host, &application)
                        ? QStringLiteral("%1 is held by another copy of Varelo (process %2)")
                              .arg(m_lock.fileName())
                              .arg(pid)
                        : QStringLiteral("%1 could not be created").arg(m_lock.fileName());
    return false;
}

} // namespace varelo
