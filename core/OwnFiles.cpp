#include "OwnFiles.h"

#include "Entries.h"
#include "LabelSet.h"
#include "PlanOptions.h"
#include "Report.h"
#include "RouteFile.h"

namespace varelo {

QStringList OwnFileNames()
{
    QStringList names;
    for (const EntryRow& row : EntryRows)
        names << QString::fromLatin1(row.fileName);
    for (const ResultRow& row : ResultRows)
        names << QString::fromLatin1(row.fileName);
    for (const LabelEntry& entry : LabelSet)
        names << QString::fromLatin1(entry.FileName);
    for (const PlanOptionFile& file : PlanOptionFiles)
        names << QString::fromLatin1(file.FileName);
    names << QString::fromLatin1(ReportFileName) << QString::fromLatin1(StayOnTopFileName)
          << QString::fromLatin1(SimulatorLinkFileName) << QString::fromLatin1(RouteFileName)
          << QString::fromLatin1(PauseAtTopOfDescentFileName);
    return names;
}

} // namespace varelo
