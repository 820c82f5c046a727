#pragma once

#include "PlanOptions.h"
#include "ValueFile.h"

#include <QString>
#include <QStringList>
#include <array>

namespace varelo {

/// The planner's settings as kept in their files, one file each. Every file is read once at
/// start with its own outcome, and a setting is written only when the user sets that very
/// setting, to its own file alone: a file that could not be read keeps its note and its content
/// until then, and a file another copy of the program changed since it was read is never written
/// over blindly. Two copies in one folder take the folder's lock around each setting's check and
/// write, so one never writes between the other's.
class PlanSettingsStore
{
public:
    /// Reads every setting's file in the working directory.
    PlanSettingsStore();

    /// The settings as the files hold them; the default where a file is missing or was not read.
    const PlanOptions& options() const { return m_options; }

    /// Why a setting's file was not read ("PlanWinds.txt: '2O' is not a number; the default is
    /// used"), or the empty text.
    const QString& note(PlanOption option) const { return m_kept[size_t(option)].note; }

    /// The notes of every file not read, in the catalogue's order.
    QStringList notes() const;

    /// Keeps the setting's value from `wanted` in its file, and only that file. A value out of
    /// range is refused (OutOfRange); a file changed by another copy since this store last read
    /// or wrote it is read again instead and its value taken (ChangedElsewhere); a file that
    /// cannot be written, or a lock not taken, is the write's fault. The other settings and
    /// their files stay as they are.
    Outcome<> save(PlanOption option, const PlanOptions& wanted,
                   QChar decimalSeparator = QLatin1Char('.'));

private:
    // A setting's file as this store last read or wrote it.
    struct Kept
    {
        Outcome<QString> read = QString();
        QString note;
    };

    static Outcome<QString> readFile(PlanOption option);
    void take(PlanOption option, const Outcome<QString>& read);

    std::array<Kept, PlanOptionFiles.size()> m_kept;
    PlanOptions m_options;
};

/// What a save's fault means for the user, one line: "PlanSpeed.txt was changed by another copy
/// of Varelo: its value is used", "Settings not kept: ...".
QString settingSaveText(const Fault& fault);

} // namespace varelo
