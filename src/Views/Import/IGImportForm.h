#pragma once

#include "Instagram/History/IGImportOptions.h"
#include "Platform/Time.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QtQml/qqml.h>

class IGImportSheetModel;

/// A way in on the source picker: `key` is the `IGImportSource`'s raw value.
struct IGImportSourceChoice {
    Q_GADGET
    QML_VALUE_TYPE(importSourceChoice)
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString subtitle MEMBER subtitle)
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(bool isSelected MEMBER isSelected)
    Q_PROPERTY(bool isRecommended MEMBER isRecommended)

public:
    QString key;
    QString title;
    QString subtitle;
    QString icon;
    bool isSelected = false;
    bool isRecommended = false;

    bool operator==(const IGImportSourceChoice&) const = default;
};

/// A choice of lists on the scope card: `key` is the `IGImportScope`'s raw value.
struct IGImportScopeTile {
    Q_GADGET
    QML_VALUE_TYPE(importScopeTile)
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString detail MEMBER detail)
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(bool isSelected MEMBER isSelected)

public:
    QString key;
    QString title;
    QString detail;
    QString icon;
    bool isSelected = false;

    bool operator==(const IGImportScopeTile&) const = default;
};

/// The import sheet's options: the way in, the lists, the pace and its advanced settings, the snapshot's name and
/// date, and the counts typed for the estimate. Its texts change with the sheet's.
class IGImportForm : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString source READ source WRITE setSource NOTIFY changed)
    Q_PROPERTY(QString scope READ scope WRITE setScope NOTIFY changed)
    Q_PROPERTY(QString pace READ pace WRITE setPace NOTIFY changed)
    Q_PROPERTY(int pageSize READ pageSize WRITE setPageSize NOTIFY changed)
    Q_PROPERTY(int longPauseEvery READ longPauseEvery WRITE setLongPauseEvery NOTIFY changed)
    Q_PROPERTY(int maxRetries READ maxRetries WRITE setMaxRetries NOTIFY changed)
    Q_PROPERTY(bool skipDuplicates READ skipDuplicates WRITE setSkipDuplicates NOTIFY changed)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed)
    Q_PROPERTY(bool useCustomDate READ useCustomDate WRITE setUseCustomDate NOTIFY changed)
    Q_PROPERTY(QDateTime customDate READ customDate WRITE setCustomDate NOTIFY changed)
    Q_PROPERTY(QString estimatedFollowers READ estimatedFollowers WRITE setEstimatedFollowers NOTIFY changed)
    Q_PROPERTY(QString estimatedFollowing READ estimatedFollowing WRITE setEstimatedFollowing NOTIFY changed)

    // Source picker, scope and pace cards.
    Q_PROPERTY(QList<IGImportSourceChoice> sources READ sources NOTIFY changed)
    Q_PROPERTY(QList<IGImportScopeTile> scopeTiles READ scopeTiles NOTIFY changed)
    /// The paces' titles in the order of the picker, and the index of the chosen one.
    Q_PROPERTY(QStringList paceTitles READ paceTitles NOTIFY changed)
    Q_PROPERTY(int paceIndex READ paceIndex WRITE setPaceIndex NOTIFY changed)
    /// The index of the page size among those on offer.
    Q_PROPERTY(int pageSizeIndex READ pageSizeIndex WRITE setPageSizeIndex NOTIFY changed)
    Q_PROPERTY(QString paceCaption READ paceCaption NOTIFY changed)
    /// The advanced settings' names, with their values.
    Q_PROPERTY(QString longPauseText READ longPauseText NOTIFY changed)
    Q_PROPERTY(QString retriesText READ retriesText NOTIFY changed)
    Q_PROPERTY(bool showsFollowerCount READ showsFollowerCount NOTIFY changed)
    /// The count fields' names for assistive technology.
    Q_PROPERTY(QString followerCountName READ followerCountName NOTIFY changed)
    Q_PROPERTY(QString followingCountName READ followingCountName NOTIFY changed)
    Q_PROPERTY(bool showsFollowingCount READ showsFollowingCount NOTIFY changed)

public:
    explicit IGImportForm(IGImportSheetModel& sheet);

    /// Text to a count: digits with any full stops, commas and spaces between them, and nothing else.
    static std::optional<qint64> countFrom(const QString& text);

    QString source() const;
    IGImportSource sourceKind() const { return m_source; }
    void setSource(const QString& source);
    QString scope() const;
    void setScope(const QString& scope);
    QString pace() const;
    void setPace(const QString& pace);
    int pageSize() const { return m_options.pageSize; }
    void setPageSize(int size);
    int longPauseEvery() const { return m_options.longPauseEvery; }
    void setLongPauseEvery(int requests);
    int maxRetries() const { return m_options.maxRetries; }
    void setMaxRetries(int retries);
    bool skipDuplicates() const { return m_options.skipDuplicates; }
    void setSkipDuplicates(bool skip);
    QString name() const { return m_options.name; }
    void setName(const QString& name);
    bool useCustomDate() const { return m_useCustomDate; }
    void setUseCustomDate(bool on);
    QDateTime customDate() const;
    Instant customInstant() const { return m_customDate; }
    void setCustomDate(const QDateTime& date);
    QString estimatedFollowers() const { return m_estimatedFollowers; }
    void setEstimatedFollowers(const QString& text);
    QString estimatedFollowing() const { return m_estimatedFollowing; }
    void setEstimatedFollowing(const QString& text);

    QList<IGImportSourceChoice> sources() const;
    QList<IGImportScopeTile> scopeTiles() const;
    QString longPauseText() const;
    static QString followerCountName();
    static QString followingCountName();
    QString retriesText() const;
    static QStringList paceTitles();
    int paceIndex() const;
    void setPaceIndex(int index);
    int pageSizeIndex() const;
    void setPageSizeIndex(int index);
    QString paceCaption() const;
    bool showsFollowerCount() const { return coversFollowers(m_options.scope); }
    bool showsFollowingCount() const { return coversFollowing(m_options.scope); }

    const IGImportOptions& options() const { return m_options; }
    /// What the sheet opens with: the date of now, the options that the last import saved, and the counts that the
    /// latest snapshot knows.
    void startDateAt(Instant now) { m_customDate = now; }
    void restore(const IGImportOptions& saved);
    void prefillCounts(std::optional<qsizetype> followers, std::optional<qsizetype> following);

    Q_INVOKABLE void restoreDefaultPace();

signals:
    void changed();

private:
    /// Sets a field and refreshes the sheet when the value is new.
    template <typename T>
    void edit(T& field, const std::type_identity_t<T>& value);
    /// The way in or the lists changed: the files are read again for them.
    void afterChoice(bool sourceChanged);

    IGImportSheetModel& m_sheet;
    IGImportSource m_source = IGImportSource::api;
    IGImportOptions m_options;
    bool m_useCustomDate = false;
    Instant m_customDate{};
    QString m_estimatedFollowers;
    QString m_estimatedFollowing;
};
