#pragma once

#include <QString>
#include <optional>

namespace varelo {

/// Whether the desktop's opener failed to show a document, from how it ended and what it wrote
/// to its error output; the reason to show when it did. Editors that the opener runs in its own
/// place write warnings there as a matter of course: only a line that says it failed counts.
std::optional<QString> OpenerFailure(bool endedNormally, int exitCode, const QString& errorOutput);

} // namespace varelo
