#pragma once

#include "Views/Base/RowModel.h"
#include "Views/Base/ViewModel.h"

#include <QFont>

/// A segment of the bar: `tint` is a colour role ("magenta", "gained", "lost", "secondary"); one that `needsAction`
/// keeps its whole text when the bar is short.
struct IGBarSegment {
    Q_GADGET
    QML_VALUE_TYPE(barSegment)
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString icon MEMBER icon)
    Q_PROPERTY(QString tint MEMBER tint)
    Q_PROPERTY(bool busy MEMBER busy)
    Q_PROPERTY(bool alert MEMBER alert)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(QString tip MEMBER tip)
    Q_PROPERTY(bool needsAction MEMBER needsAction)

public:
    QString key;
    QString icon;
    QString tint;
    bool busy = false;
    bool alert = false;
    QString text;
    QString tip;
    bool needsAction = false;

    bool operator==(const IGBarSegment&) const = default;
};

/// The bar of background engines along the foot of the main window: one segment each for the own-list download,
/// the photos, the counts, the lookup of blocks, the watch of the own counts and the action queue.
class IGStatusBarModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    /// The segments that show, in order.
    Q_PROPERTY(QList<IGBarSegment> segments READ segments NOTIFY changed)
    /// The same segments, one `row` each, so that a segment keeps its view while its figures change.
    Q_PROPERTY(RowModel* rows READ rows CONSTANT)
    /// The font of a segment's text, the room that the bar has for its segments, and what a segment takes besides
    /// its text (padding, icon, divider).
    Q_PROPERTY(QFont textFont READ textFont WRITE setTextFont NOTIFY textFontChanged)
    Q_PROPERTY(qreal room READ room WRITE setRoom NOTIFY roomChanged)
    Q_PROPERTY(qreal chrome READ chrome WRITE setChrome NOTIFY chromeChanged)
    /// How wide each segment's text may be, in the order of `rows`. When the room is short the least useful texts
    /// elide first, and a state the user must act on stays whole.
    Q_PROPERTY(QList<qreal> textWidths READ textWidths NOTIFY changed)

public:
    QList<IGBarSegment> segments() const;
    RowModel* rows() { return &m_rows; }

    QString syncText() const;
    QString photosText() const;
    QString countsText() const;
    QString lookupText() const;
    QString watchText() const;

    QFont textFont() const { return m_textFont; }
    void setTextFont(const QFont& font);
    qreal room() const { return m_room; }
    void setRoom(qreal room);
    qreal chrome() const { return m_chrome; }
    void setChrome(qreal chrome);
    QList<qreal> textWidths() const { return m_textWidths; }

    /// Whether a pointer that comes in now is part of a scroll, which must not highlight anything.
    Q_INVOKABLE bool isScrolling() const;

signals:
    void textFontChanged();
    void roomChanged();
    void chromeChanged();

protected:
    void attached() override;
    void update() override;

private:
    Use<IGScroll> m_scroll{this};
    Use<IGProfileDirectory> m_directory{this};
    Use<IGProfileFetcher> m_profileFetcher{this};
    Use<IGCountsWorker> m_counts{this};
    Use<IGWatcher> m_watcher{this};
    Use<IGDirectDownloader> m_downloader{this};
    Use<IGActionQueue> m_actions{this};

    RowModel m_rows;
    QList<IGBarSegment> m_segments;
    QFont m_textFont;
    qreal m_room = 0;
    qreal m_chrome = 0;
    QList<qreal> m_textWidths;
};
