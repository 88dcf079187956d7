#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace bench {

// A field of /proc/self/status in kB (VmRSS, VmHWM, RssAnon, ...), or -1.
inline long statusKb(const char *field)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray &line : f.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

} // namespace bench
