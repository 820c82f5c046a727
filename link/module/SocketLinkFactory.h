#pragma once

#include "LinkFactory.h"

namespace varelo {

/// The sources over this library's sockets, one kind per simulator: what the module offers the
/// program, and what tests that link in-process use directly.
class SocketLinkFactory : public LinkFactory
{
public:
    QString SimulatorName(Simulator simulator) const override;
    quint16 DefaultPort(Simulator simulator) const override;
    bool IsPlainHost(const QString& host) const override;
    QString HostProblem(const QString& host) const override;
    ParsedLinkLine ParseLinkLine(const QString& line) const override;
    QString FormatLinkLine(const LinkSettings& settings) const override;

    std::unique_ptr<SimulatorSource> MakeSource(const LinkSettings& settings,
                                                const LinkClock& clock,
                                                SourceEvents events) const override;
};

} // namespace varelo
