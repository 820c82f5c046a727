#pragma once

#include "Failure.h"

#include <QLockFile>
#include <QString>
#include <chrono>

namespace varelo {

inline constexpr const char* FolderLockName = "Varelo.lock";

/// Keeps two copies of the program in one working directory from writing its files at the same
/// time: a lock file beside them, held while one copy writes and removed when it is done, so the
/// folder holds no file of it between saves.
class FolderLock
{
public:
    /// How long a save waits for another copy to finish its own.
    static constexpr std::chrono::milliseconds SaveWait{3000};

    FolderLock();
    ~FolderLock(); // releases the lock

    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    /// Takes the lock, waiting up to `wait` for another copy to release it. Refused (LockHeld)
    /// when another living copy still holds it, or (NotAFile) when the lock's name is taken by
    /// something other than a regular file (a link, even one to nothing or in a loop, a FIFO, a
    /// folder ...); the reason names the lock file. A lock left by a copy that no longer runs,
    /// empty or not, is taken over at once. A folder that takes no lock file (no right to create
    /// files, or no room) counts as taken: no copy can hold the lock there, and the writes that
    /// follow meet the same refusal.
    Outcome<> Take(std::chrono::milliseconds wait);

private:
    QLockFile m_lock;
};

/// Whether a fault is Take's refusal, which names the lock file, rather than one of the save
/// it was taken for.
inline bool IsLockRefusal(const Fault& fault)
{
    return fault.fileName == QLatin1String(FolderLockName);
}

} // namespace varelo
