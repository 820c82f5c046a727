#pragma once

#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

namespace varelo {

/// The addresses a host name stands for, or why there are none.
struct ResolvedHost
{
    QList<QHostAddress> addresses;
    QString error;
};

/// How a name becomes addresses: the system's resolver, or one a test sets. It runs on a thread
/// of its own and may take as long as it likes.
using HostResolver = std::function<ResolvedHost(const QString& host)>;
/// Sets the resolver every later lookup uses; an empty one restores the system's.
void SetHostResolver(HostResolver resolver);

/// One name looked up at a time, on a thread nobody waits for: the program can stop, and the
/// lookup be dropped, while a slow resolver is still at work (Qt's own lookups are waited for
/// when the program ends). The answer comes on the thread that asked, unless it was dropped.
class HostLookup
{
public:
    using Done = std::function<void(const ResolvedHost& resolved)>;

    HostLookup();
    ~HostLookup();
    HostLookup(const HostLookup&) = delete;
    HostLookup& operator=(const HostLookup&) = delete;

    /// Looks the name up and calls done with what was found; drops any lookup under way.
    void Start(const QString& host, Done done);
    /// Drops the lookup under way: its answer, whenever it comes, goes nowhere.
    void Drop();
    bool Busy() const { return m_pending != nullptr; }

private:
    struct Pending;

    QObject m_receiver; // where answers are delivered, on the thread that made this
    std::shared_ptr<Pending> m_pending;
};

} // namespace varelo
