#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// A figure in KiB from one of the kernel's memory reports on this process, e.g.
// ("/proc/self/status", "VmHWM:") for the peak resident memory; -1 where it is not there.
inline long ProcMemoryKib(const QString& report, const QByteArray& field)
{
    QFile file(report);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    for (QByteArray line = file.readLine(); !line.isEmpty(); line = file.readLine()) {
        if (line.startsWith(field))
            return line.mid(field.size()).trimmed().split(' ').first().toLong();
    }
    return -1;
}
