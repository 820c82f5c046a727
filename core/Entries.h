#pragma once

#include "Descent.h"
#include "Failure.h"

#include <QChar>
#include <QStringList>
#include <array>
#include <cstddef>

namespace varelo {

/// The entry that stopped a conversion: which one (an index into InputFields), its text, and
/// the conversion's own message.
class EntryFailure : public Failure
{
public:
    EntryFailure(const Failure& failure, std::size_t field, QString text)
        : Failure(failure), m_field(field), m_text(std::move(text))
    {
    }

    std::size_t field() const noexcept { return m_field; }
    const QString& text() const noexcept { return m_text; }

private:
    std::size_t m_field;
    QString m_text;
};

/// Converts the seven entry texts in the order of the calculator's fields; the first that is no
/// number throws its EntryFailure, so a later entry is never looked at. A missing text counts
/// as empty.
DescentInputs ConvertEntries(const QStringList& entryTexts, QChar decimalSeparator);

inline constexpr std::size_t ResultCount = 4;

/// One calculation as the user sees it: the seven entries as typed, and the four result texts
/// as shown (empty before the first calculation and after Clear All). The save window and the
/// planner work from this, never from the calculator's controls.
struct Calculation
{
    QStringList EntryTexts;
    std::array<QString, ResultCount> ResultTexts;
};

/// The result texts of a calculation, in the order the calculator shows them.
inline std::array<QString, ResultCount> ResultTextsOf(const DescentResult& result)
{
    return {result.MilesFromTargetText, result.VerticalSpeedText, result.AltitudeToLoseText,
            result.TimeOfDescentText};
}

} // namespace varelo
