#include "Leftovers.h"

#include "FolderLock.h"
#include "LabelSet.h"
#include "Report.h"
#include "SavedValues.h"

#include <QDir>
#include <QRegularExpression>
#include <QStringList>

namespace varelo {

namespace {

// A temporary file of a save: the file's own name, a dot and six letters or digits.
QRegularExpression leftoverName()
{
    QStringList names;
    for (const SavedValue& value : SavedValues)
        names << QRegularExpression::escape(QString::fromLatin1(value.FileName));
    for (const LabelEntry& entry : LabelSet)
        names << QRegularExpression::escape(QString::fromLatin1(entry.FileName));
    names << QRegularExpression::escape(QString::fromLatin1(ReportFileName));
    return QRegularExpression(QStringLiteral("^(%1)\\.[A-Za-z0-9]{6}$").arg(names.join(u'|')));
}

} // namespace

void RemoveSaveLeftovers()
{
    FolderLock lock;
    if (!lock.Take(std::chrono::milliseconds(0)))
        return;
    static const QRegularExpression leftover = leftoverName();
    QDir folder;
    const QStringList files =
        folder.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Unsorted);
    for (const QString& name : files) {
        if (leftover.match(name).hasMatch())
            folder.remove(name);
    }
}

} // namespace varelo
