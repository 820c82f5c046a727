#pragma once

#include "LinkFactory.h"

namespace varelo {

/// The links over this library's sockets: what the module offers the program, and what tests
/// that link in-process use directly.
class SocketLinkFactory : public LinkFactory
{
public:
    QString SimulatorName(Simulator simulator) const override;
    quint16 DefaultPort(Simulator simulator) const override;
    bool IsPlainHost(const QString& host) const override;
    std::optional<LinkSettings> ParseLinkLine(const QString& line) const override;
    QString FormatLinkLine(const LinkSettings& settings) const override;

    std::unique_ptr<Link> MakeLink(const LinkSettings& settings, const LinkClock& clock,
                                   LinkEvents events) const override;
};

} // namespace varelo
