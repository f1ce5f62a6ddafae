#pragma once

#include <QString>

class Clock;
struct IGPaths;

/// "download.log": what the engines did, a line for each event, worded in Portuguese whatever the interface language.
class DownloadLog {
public:
    DownloadLog(const IGPaths& paths, Clock& clock);

    const QString& path() const { return m_path; }

    /// A line that cannot be written is lost.
    void write(const QString& text) const;

private:
    QString m_path;
    Clock& m_clock;
};
