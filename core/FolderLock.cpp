#include "FolderLock.h"

#include "Log.h"
#include "ResolvedName.h"

#include <QCoreApplication>
#include <QFile>

namespace varelo {

// These texts in the user's language (the program's translations).
struct LockWords
{
    Q_DECLARE_TR_FUNCTIONS(LockWords)
};

FolderLock::FolderLock() : m_lock(QString::fromLatin1(FolderLockName)) {}

FolderLock::~FolderLock() = default; // QLockFile removes a held lock

Outcome<> FolderLock::Take(std::chrono::milliseconds wait)
{
    // The lock file's content is read to find its holder: a FIFO or a device in its place would
    // block that read or never end it, and a link would lead the lock elsewhere.
    const ResolvedName name = ResolveName(QFile::encodeName(m_lock.fileName()), Links::Refuse);
    if (name.Result == ResolvedName::State::NotAFile)
        return Fault{FailureKind::NotAFile, m_lock.fileName(),
                     LockWords::tr("%1 is not a regular file").arg(m_lock.fileName())};
    // A holder keeps a system lock on the file for as long as it lives: where that is free, the
    // file is what a copy that was killed left, even before it wrote its details (0 bytes), and
    // is taken over at once rather than when it has grown old.
    if (name.Result == ResolvedName::State::Regular)
        m_lock.removeStaleLockFile();
    // Where the folder takes no lock file (no right to create files, or no room for the lock's
    // few bytes), no copy can hold one, and the writes that follow meet the same refusal and
    // report it with its own reason.
    if (m_lock.tryLock(wait) || m_lock.error() != QLockFile::LockFailedError)
        return {};
    qint64 pid = 0;
    QString host;
    QString application;
    QString reason = LockWords::tr("%1 is held by another copy of Varelo").arg(m_lock.fileName());
    if (m_lock.getLockInfo(&pid, &host, &application))
        reason += LockWords::tr(" (process %1)").arg(pid);
    qCInfo(lcFiles).noquote() << reason;
    return Fault{FailureKind::LockHeld, m_lock.fileName(), reason};
}

} // namespace varelo
