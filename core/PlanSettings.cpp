#include "PlanSettings.h"

#include "FolderLock.h"

#include <QCoreApplication>
#include <QDir>

namespace varelo {

// These texts in the user's language (the program's translations).
struct SettingWords
{
    Q_DECLARE_TR_FUNCTIONS(SettingWords)
};

namespace {

// More than any setting's file holds, five levels of winds included.
constexpr qsizetype PlanOptionMaxChars = 1000;

bool sameRead(const Outcome<QString>& a, const Outcome<QString>& b)
{
    if (a.ok() != b.ok())
        return false;
    if (a.ok())
        return *a == *b;
    return a.fault().kind == b.fault().kind && a.fault().reason == b.fault().reason;
}

} // namespace

PlanSettingsStore::PlanSettingsStore()
{
    for (const PlanOptionFile& f : PlanOptionFiles)
        take(f.Option, readFile(f.Option));
}

Outcome<QString> PlanSettingsStore::readFile(PlanOption option)
{
    // A figure is the file's first line, as every value file holds it; the winds are a table.
    const ValueFile file(optionFileName(option));
    return option == PlanOption::Winds ? file.ReadLines(PlanOptionMaxChars)
                                       : file.ReadLine(PlanOptionMaxChars);
}

void PlanSettingsStore::take(PlanOption option, const Outcome<QString>& read)
{
    Kept& kept = m_kept[size_t(option)];
    kept.read = read;
    kept.note.clear();
    copyOption(option, PlanOptions{}, m_options);
    QString problem;
    if (read)
        problem = readOption(option, *read, m_options);
    else if (read.fault().kind != FailureKind::Missing)
        problem = read.fault().reason;
    if (!problem.isEmpty())
        kept.note = OptionNote(option, problem);
}

QStringList PlanSettingsStore::notes() const
{
    QStringList notes;
    for (const Kept& kept : m_kept) {
        if (!kept.note.isEmpty())
            notes << kept.note;
    }
    return notes;
}

Outcome<> PlanSettingsStore::save(PlanOption option, const PlanOptions& wanted,
                                  QChar decimalSeparator)
{
    const QString fileName = optionFileName(option);
    const Kept& kept = m_kept[size_t(option)];
    if (sameOption(option, wanted, m_options) && kept.note.isEmpty())
        return {};
    if (QString problem = optionProblem(option, wanted, decimalSeparator); !problem.isEmpty())
        return Fault{FailureKind::OutOfRange, fileName, problem};
    // Between the check and the write no other copy may write the file.
    FolderLock lock;
    if (Outcome<> taken = lock.Take(FolderLock::SaveWait); !taken)
        return taken;
    const Outcome<QString> now = readFile(option);
    if (!sameRead(now, kept.read)) {
        take(option, now);
        return Fault{FailureKind::ChangedElsewhere, fileName, {}};
    }
    if (Outcome<> written = ValueFile(fileName).Write(optionText(option, wanted)); !written)
        return written;
    take(option, readFile(option));
    return {};
}

QString settingSaveText(const Fault& fault)
{
    switch (fault.kind) {
    case FailureKind::OutOfRange:
        return fault.reason;
    case FailureKind::ChangedElsewhere:
        return SettingWords::tr("%1 was changed by another copy of Varelo: its value is used")
            .arg(fault.fileName);
    default:
        break;
    }
    if (IsLockRefusal(fault))
        return SettingWords::tr("Settings not kept: ") + fault.reason;
    return SettingWords::tr("Settings not kept: %1 could not be written (%2)")
        .arg(QDir::toNativeSeparators(QDir::current().absoluteFilePath(fault.fileName)),
             fault.reason);
}

} // namespace varelo
