#pragma once

#include <QStringList>

namespace varelo {

/// Files the program keeps beside those with catalogues of their own (the entries and results,
/// the captions, the report, the planner's settings).
inline constexpr const char* StayOnTopFileName = "StayOnTop.txt";
inline constexpr const char* SimulatorLinkFileName = "SimulatorLink.txt";
inline constexpr const char* PauseAtTopOfDescentFileName = "PauseAtTopOfDescent.txt";

/// Every file the program writes in its working directory: the entries and results, the
/// captions, the report, the planner's settings and route, Stay on Top, the simulator link and
/// Pause at Top of Descent. What a killed save leaves beside one of them is removed at the next
/// start (Leftovers); a file the program writes must be on this list.
QStringList OwnFileNames();

} // namespace varelo
