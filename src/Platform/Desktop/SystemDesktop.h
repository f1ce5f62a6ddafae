#pragma once

#include "Platform/Desktop/Desktop.h"

class SystemDesktop final : public Desktop {
public:
    /// Why the file dialog will not take a path, in the language of the moment.
    using RefusalText = std::function<QString(const QString& path)>;

    explicit SystemDesktop(RefusalText refusal = {});

    void openWebPage(const QUrl& url) override;
    void openPath(const QString& path) override;
    void copyText(const QString& text) override;
    void copyImage(const QImage& image) override;
    void chooseSavePath(const QString& suggestedName, const QString& filter, Chosen chosen) override;
    void chooseFiles(const QString& filter, Chosen chosen) override;
    void chooseFolder(Chosen chosen) override;

private:
    RefusalText m_refusal;
};
