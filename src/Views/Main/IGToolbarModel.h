#pragma once

#include "Platform/Cancellation.h"
#include "Platform/Worker.h"
#include "Views/Base/ViewModel.h"

struct IGInsights;
class IGProfileTable;
struct ServiceAddress;

/// A sort or a kind of account in the list's menu.
struct IGMenuChoice {
    Q_GADGET
    QML_VALUE_TYPE(menuChoice)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString symbol MEMBER symbol)

public:
    QString title;
    QString symbol;

    bool operator==(const IGMenuChoice&) const = default;
};

/// The window's toolbar: the sync button, which counts while the own lists download, and the CSV exports. Each export
/// asks where to save, composes and writes the file off the main thread, and says so when it could not be written.
class IGToolbarModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hasSnapshots READ hasSnapshots NOTIFY changed)
    Q_PROPERTY(bool hasLatest READ hasLatest NOTIFY changed)
    Q_PROPERTY(bool isSyncing READ isSyncing NOTIFY changed)
    /// "Sync", or the number of accounts downloaded so far.
    Q_PROPERTY(QString syncLabel READ syncLabel NOTIFY changed)
    Q_PROPERTY(QString syncTip READ syncTip NOTIFY changed)
    /// In the order of the cases.
    Q_PROPERTY(QList<IGMenuChoice> sorts READ sorts NOTIFY changed)
    Q_PROPERTY(QList<IGMenuChoice> kinds READ kinds NOTIFY changed)
    Q_PROPERTY(QString saveError READ saveError NOTIFY saveErrorChanged)

public:
    enum Export { History, Lost, Followers, Following, NotBack, Fans };
    Q_ENUM(Export)

    bool hasSnapshots() const;
    bool hasLatest() const;
    bool isSyncing() const;
    QString syncLabel() const;
    QString syncTip() const;
    static QList<IGMenuChoice> sorts();
    static QList<IGMenuChoice> kinds();

    /// The title that the list menu shows while the sort or the kind is not the default; empty otherwise.
    Q_INVOKABLE static QString activeTitle(int sort, int kind);

    /// The name that a table is offered under, in the current language.
    static QString fileNameOf(Export which);
    /// The table, in the current language. Any thread may compose one.
    static QString tableOf(Export which, const IGInsights& insights, const IGProfileTable& profiles,
                           const ServiceAddress& service);
    Q_INVOKABLE void exportCSV(int which);

    const QString& saveError() const { return m_saveError; }
    Q_INVOKABLE void dismissSaveError();

signals:
    void saveErrorChanged();

protected:
    void attached() override;

private:
    /// Composes the table from the history and the profiles as they stand now, in the language of now, and writes it
    /// to `path`; both on the writer.
    void save(QString path, Export which);

    Use<const ServiceAddress> m_service{this};
    Use<Desktop> m_desktop{this};
    Use<InstagramStore> m_store{this};
    Use<IGProfileDirectory> m_directory{this};
    Use<IGDirectDownloader> m_downloader{this};

    QString m_saveError;
    // Outlives the tasks that wait for it, so that a file begun is finished whole.
    Worker m_writer;
    TaskScope m_saves;
};
