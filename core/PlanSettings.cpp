#include "PlanSettings.h"

#include "FolderLock.h"

#include <QDir>

namespace varelo {

namespace {

// More than any setting's file holds, five levels of winds included.
constexpr qsizetype PlanOptionMaxChars = 1000;

bool sameRead(const LineRead& a, const LineRead& b)
{
    return a.Result == b.Result && a.Text == b.Text;
}

} // namespace

PlanSettingsStore::PlanSettingsStore()
{
    for (const PlanOptionFile& f : PlanOptionFiles)
        take(f.Option, readFile(f.Option));
}

LineRead PlanSettingsStore::readFile(PlanOption option)
{
    // A figure is the file's first line, as every value file holds it; the winds are a table.
    const ValueFile file(optionFileName(option));
    return option == PlanOption::Winds ? file.ReadLines(PlanOptionMaxChars)
                                       : file.ReadLine(PlanOptionMaxChars);
}

void PlanSettingsStore::take(PlanOption option, const LineRead& read)
{
    Kept& kept = m_kept[size_t(option)];
    kept.read = read;
    kept.note.clear();
    copyOption(option, PlanOptions{}, m_options);
    QString problem;
    if (read.Result == LineRead::Outcome::Read)
        problem = readOption(option, read.Text, m_options);
    else if (read.Result != LineRead::Outcome::Missing)
        problem = read.Reason;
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

SettingSave PlanSettingsStore::save(PlanOption option, const PlanOptions& wanted,
                                    QChar decimalSeparator)
{
    SettingSave outcome;
    outcome.option = option;
    Kept& kept = m_kept[size_t(option)];
    if (sameOption(option, wanted, m_options) && kept.note.isEmpty())
        return outcome;
    outcome.reason = optionProblem(option, wanted, decimalSeparator);
    if (!outcome.reason.isEmpty()) {
        outcome.outcome = SettingSaveOutcome::Refused;
        return outcome;
    }
    // Between the check and the write no other copy may write the file.
    FolderLock lock;
    if (!lock.Take(FolderLock::SaveWait)) {
        outcome.outcome = SettingSaveOutcome::Failed;
        outcome.reason = lock.ErrorString();
        return outcome;
    }
    const LineRead now = readFile(option);
    if (!sameRead(now, kept.read)) {
        take(option, now);
        outcome.outcome = SettingSaveOutcome::ChangedElsewhere;
        return outcome;
    }
    const QString fileName = optionFileName(option);
    const WriteOutcome written = ValueFile(fileName).Write(optionText(option, wanted));
    if (!written.Saved) {
        outcome.outcome = SettingSaveOutcome::Failed;
        outcome.reason =
            QStringLiteral("%1 could not be written (%2)")
                .arg(QDir::toNativeSeparators(QDir::current().absoluteFilePath(fileName)),
                     written.Reason);
        return outcome;
    }
    take(option, readFile(option));
    return outcome;
}

QString settingSaveText(const SettingSave& save)
{
    switch (save.outcome) {
    case SettingSaveOutcome::Saved:
        return {};
    case SettingSaveOutcome::Refused:
        return save.reason;
    case SettingSaveOutcome::ChangedElsewhere:
        return QStringLiteral("%1 was changed by another copy of Varelo: its value is used")
            .arg(optionFileName(save.option));
    case SettingSaveOutcome::Failed:
        break;
    }
    return QStringLiteral("Settings not kept: ") + save.reason;
}

} // namespace varelo
