#pragma once

#include <QImage>
#include <QStringList>
#include <QUrl>

#include <functional>

/// What the application hands to the desktop, or asks the user through it.
class Desktop {
public:
    /// Called later with what the user chose, and not at all when the dialog is cancelled.
    using Chosen = std::function<void(const QStringList& paths)>;

    virtual ~Desktop() = default;

    /// Opens an http or https address in the user's browser, and ignores any other.
    virtual void openWebPage(const QUrl& url) = 0;

    /// Opens a file or folder with its default application.
    virtual void openPath(const QString& path) = 0;

    virtual void copyText(const QString& text) = 0;
    /// Puts the picture alone on the clipboard, in place of whatever was there.
    virtual void copyImage(const QImage& image) = 0;

    /// A filter reads like "CSV (*.csv)".
    virtual void chooseSavePath(const QString& suggestedName, const QString& filter, Chosen chosen) = 0;
    virtual void chooseFiles(const QString& filter, Chosen chosen) = 0;
    virtual void chooseFolder(Chosen chosen) = 0;
};
