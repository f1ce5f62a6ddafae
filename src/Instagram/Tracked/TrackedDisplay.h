#pragma once

#include <QString>

/// Where the pieces of a read show how it goes: the engine's published status and progress.
class TrackedDisplay {
public:
    virtual void showStatus(const QString& text) = 0;
    virtual int shownProgress() const = 0;
    virtual void showProgress(int progress) = 0;

protected:
    ~TrackedDisplay() = default;
};
