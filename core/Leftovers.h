#pragma once

namespace varelo {

/// Removes what saves cut short by a killed process left in the working directory: temporary
/// files named after one of the program's own files, a dot and six letters or digits
/// ("Title.txt.Ab3xYz"). Nothing else is touched, and nothing at all while another copy of the
/// program holds the folder's lock, as one of its saves may be under way.
void RemoveSaveLeftovers();

} // namespace varelo
