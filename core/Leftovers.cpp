#include "Leftovers.h"

#include "FolderLock.h"
#include "Log.h"
#include "OwnFiles.h"
#include "ValueFile.h"

#include <QDir>
#include <QSet>
#include <QStringList>

namespace varelo {

namespace {

bool isLetterOrDigit(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

// A temporary file of a save: the file's own name, the program's marker and six letters or
// digits.
bool isLeftover(const QString& name, const QSet<QString>& ownNames)
{
    static const QString marker = QString::fromLatin1(TemporaryMarker);
    const qsizetype random = name.size() - TemporaryRandomChars;
    const qsizetype stem = random - marker.size();
    if (stem <= 0 || QStringView(name).sliced(stem, marker.size()) != marker)
        return false;
    for (qsizetype i = random; i < name.size(); ++i) {
        if (!isLetterOrDigit(name[i]))
            return false;
    }
    return ownNames.contains(name.left(stem));
}

} // namespace

void RemoveSaveLeftovers()
{
    static const QSet<QString> ownNames = [] {
        const QStringList own = OwnFileNames();
        return QSet<QString>(own.begin(), own.end());
    }();
    QDir folder;
    QStringList leftovers =
        folder.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Unsorted);
    leftovers.removeIf([](const QString& name) { return !isLeftover(name, ownNames); });
    // Most starts find none, and then need not touch the lock.
    if (leftovers.isEmpty())
        return;
    FolderLock lock;
    if (!lock.Take(std::chrono::milliseconds(0)))
        return;
    for (const QString& name : leftovers) {
        if (folder.remove(name))
            qCInfo(lcFiles).noquote()
                << "Removed" << folder.absoluteFilePath(name) << "- left by a save cut short";
    }
}

} // namespace varelo
