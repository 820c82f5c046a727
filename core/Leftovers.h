#pragma once

namespace varelo {

/// Removes what saves cut short by a killed process left in the working directory: regular files
/// named after one of the program's own files, the program's marker and six letters or digits
/// ("Title.txt.varelo-save-Ab3xYz"). Nothing else is touched (a user's "Title.txt.backup" stays),
/// and nothing at all while another copy of the program holds the folder's lock, as one of its
/// saves may be under way.
void RemoveSaveLeftovers();

} // namespace varelo
