/*
 * Stands in for the desktop by storing what it is handed in public fields that a test reads
 * afterwards. Dialogs answer within the call itself, so `choice` has to be set before one is
 * opened.
 */
#pragma once

#include "Platform/Desktop/Desktop.h"

/// Records what the application hands to the desktop, and answers its dialogs with `choice` (empty cancels).
struct TestDesktop final : Desktop {
    QList<QUrl> openedPages;
    QStringList openedPaths;
    QString clipboard;
    QImage clipboardImage;
    QString suggestedName;
    QStringList choice;

    void openWebPage(const QUrl& url) override { openedPages.append(url); }
    void openPath(const QString& path) override { openedPaths.append(path); }
    void copyText(const QString& text) override { clipboard = text; }
    void copyImage(const QImage& image) override
    {
        clipboard.clear();
        clipboardImage = image;
    }
    void chooseFiles(const QString&, Chosen chosen) override { answer(chosen); }
    void chooseFolder(Chosen chosen) override { answer(chosen); }

    void chooseSavePath(const QString& name, const QString&, Chosen chosen) override
    {
        // Noted before the answer, so it is there after a cancelled dialog too.
        suggestedName = name;
        answer(chosen);
    }

private:
    void answer(const Chosen& chosen) const
    {
        // Cancelling means that the callback is not called at all, rather than called with an
        // empty list.
        if (!choice.isEmpty())
            chosen(choice);
    }
};
