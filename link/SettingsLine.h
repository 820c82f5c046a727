#pragma once

#include "LinkSettings.h"

#include <QHostAddress>
#include <QString>

namespace varelo {

/// Reading the settings line and the host in it with the rules of the sockets that use them.

/// Reads "X-Plane 127.0.0.1 49000": the simulator's name (any case), a plain address or host
/// name, and a port from 1 to 65535, separated by blanks. A line that is empty names no
/// simulator; any other line that is not one says why: too long, not text, a field missing or
/// wrong, an address that names no machine.
ParsedLinkLine ParseLinkLine(const QString& line);

/// Why the host cannot name a simulator, or the empty text when it can: it must be an IPv4 or
/// IPv6 address of one machine, or a host name of letters, digits, hyphens and dots. 0.0.0.0
/// and :: are where a server listens on every interface, not a machine to reach.
QString HostProblem(const QString& host);
/// True when HostProblem finds nothing.
bool IsPlainHost(const QString& host);

/// True for "localhost" and every loopback address (all of 127.0.0.0/8, and ::1).
bool IsOnThisMachine(const QString& host);
/// True for a loopback address or one of this machine's own interfaces: a simulator there is
/// reached on loopback, so that nothing listens on the network for it.
bool IsThisMachine(const QHostAddress& address);
/// The loopback address of the address's family.
QHostAddress LoopbackFor(const QHostAddress& address);

} // namespace varelo
