#include "HostLookup.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <mutex>
#include <netdb.h>
#include <sys/socket.h>
#include <thread>

namespace varelo {

// These texts in the user's language (the program's translations).
struct LookupWords
{
    Q_DECLARE_TR_FUNCTIONS(LookupWords)
};

namespace {

std::mutex g_resolverMutex;
HostResolver g_resolver; // guarded by g_resolverMutex; empty: the system's

ResolvedHost SystemResolve(const QString& host)
{
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_DGRAM; // one entry per address
    addrinfo* found = nullptr;
    const int error = getaddrinfo(host.toUtf8().constData(), nullptr, &hints, &found);
    if (error != 0)
        return {{}, QString::fromLocal8Bit(gai_strerror(error))};
    ResolvedHost resolved;
    for (const addrinfo* entry = found; entry; entry = entry->ai_next) {
        const QHostAddress address(entry->ai_addr);
        if (!address.isNull() && !resolved.addresses.contains(address))
            resolved.addresses.append(address);
    }
    freeaddrinfo(found);
    if (resolved.addresses.isEmpty())
        resolved.error = LookupWords::tr("%1 has no address").arg(host);
    return resolved;
}

HostResolver CurrentResolver()
{
    const std::lock_guard lock(g_resolverMutex);
    if (g_resolver)
        return g_resolver;
    return SystemResolve;
}

} // namespace

void SetHostResolver(HostResolver resolver)
{
    const std::lock_guard lock(g_resolverMutex);
    g_resolver = std::move(resolver);
}

// Shared by the lookup's thread and its owner; the owner's receiver lives while `dropped` is
// false, which both read and write under the mutex.
struct HostLookup::Pending
{
    std::mutex mutex;
    bool dropped = false;
};

HostLookup::HostLookup() = default;

HostLookup::~HostLookup()
{
    Drop();
}

void HostLookup::Start(const QString& host, Done done)
{
    Drop();
    auto pending = std::make_shared<Pending>();
    m_pending = pending;
    std::thread([this, pending, host, resolve = CurrentResolver(),
                 done = std::move(done)]() mutable {
        ResolvedHost resolved = resolve(host);
        const std::lock_guard lock(pending->mutex);
        if (pending->dropped)
            return;
        // Posted while the receiver surely lives; were it destroyed before the answer is
        // delivered, Qt drops the answer with it.
        QMetaObject::invokeMethod(
            &m_receiver,
            [this, pending, done = std::move(done), resolved = std::move(resolved)] {
                // On the owner's thread, where `dropped` is written: still wanted means this
                // lookup's owner is alive.
                if (pending->dropped)
                    return;
                m_pending.reset();
                done(resolved);
            },
            Qt::QueuedConnection);
    }).detach();
}

void HostLookup::Drop()
{
    const std::shared_ptr<Pending> pending = std::exchange(m_pending, nullptr);
    if (!pending)
        return;
    const std::lock_guard lock(pending->mutex);
    pending->dropped = true;
}

} // namespace varelo
