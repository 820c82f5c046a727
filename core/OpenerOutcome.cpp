#include "OpenerOutcome.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <iterator>

namespace varelo {

// These texts in the user's language (the program's translations).
struct OpenerWords
{
    Q_DECLARE_TR_FUNCTIONS(OpenerWords)
};

namespace {

// The words with which openers (xdg-open, gio, kde-open, exo-open) say that they could not
// launch anything; a warning line never counts, whatever it says.
bool saysItFailed(const QString& line)
{
    static const char* const FailureWords[] = {"error",  "fail",           "cannot",   "can't",
                                               "unable", "no application", "not found"};
    if (line.contains(QLatin1String("warning"), Qt::CaseInsensitive))
        return false;
    return std::any_of(std::begin(FailureWords), std::end(FailureWords), [&line](const char* word) {
        return line.contains(QLatin1String(word), Qt::CaseInsensitive);
    });
}

} // namespace

std::optional<QString> OpenerFailure(bool endedNormally, int exitCode, const QString& errorOutput)
{
    const QStringList lines = errorOutput.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        if (saysItFailed(line))
            return line.simplified();
    }
    if (!endedNormally)
        return OpenerWords::tr("the desktop's opener stopped unexpectedly");
    if (exitCode != 0)
        return OpenerWords::tr("the desktop's opener ended with exit code %1").arg(exitCode);
    return std::nullopt;
}

} // namespace varelo
