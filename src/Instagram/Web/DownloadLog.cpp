#include "Instagram/Web/DownloadLog.h"

#include "Core/IGPaths.h"
#include "Platform/Clock.h"

#include <QFile>

DownloadLog::DownloadLog(const IGPaths& paths, Clock& clock)
    : m_path(paths.file(u"download.log"_s))
    , m_clock(clock)
{
}

void DownloadLog::write(const QString& text) const
{
    QFile file(m_path);
    if (file.open(QIODevice::Append))
        file.write(u"[%1] %2\n"_s.arg(toIso8601(m_clock.now()), text).toUtf8());
}
