#include "Entries.h"

#include "NumberText.h"

namespace varelo {

DescentInputs ConvertEntries(const QStringList& entryTexts, QChar decimalSeparator)
{
    DescentInputs inputs;
    for (std::size_t i = 0; i < std::size(InputFields); ++i) {
        const QString text = entryTexts.value(qsizetype(i));
        try {
            inputs.*InputFields[i].Value = ParseNumber(text, decimalSeparator);
        } catch (const Failure& failure) {
            throw EntryFailure(failure, i, text);
        }
    }
    return inputs;
}

} // namespace varelo
