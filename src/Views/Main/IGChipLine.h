#pragma once

#include "Views/Main/DashboardRows.h"

#include <QFont>
#include <QImage>
#include <QPointer>
#include <QQmlProperty>
#include <QQuickPaintedItem>
#include <QQuickWindow>

class DSTheme;
class IGAvatarModel;
class IGChipItem;
class QQmlComponent;

/// One line of a timeline card's chips, drawn whole: each chip's capsule, avatar, handle and marks, and on a line of
/// renames the former handle struck out with its arrow. A history shows hundreds of chips and a scroll gives many of
/// them other accounts at once, which as items of their own each laid out its text, resolved its fill and made its
/// parts again; here a new row costs one drawing of the line. What a chip does as a control, its focus, keys and
/// accessible name, lives in an item of `chip` over its capsule, which the line makes once for each chip it needs and
/// then gives the fields of whichever chip stands there.
class IGChipLine : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(IGTimelineRow row READ row WRITE setRow NOTIFY rowChanged)
    /// A line of renames, whose chips stand after their former names.
    Q_PROPERTY(bool renames READ renames WRITE setRenames NOTIFY renamesChanged)
    /// The chip drawn lit, as under the pointer; -1 for none.
    Q_PROPERTY(int lit READ lit WRITE setLit NOTIFY litChanged)
    /// The chip whose item has the keyboard's focus; -1 for none.
    Q_PROPERTY(int focused READ focused NOTIFY focusedChanged)
    /// Makes the item of one chip, an `IGChipItem`.
    Q_PROPERTY(QQmlComponent* chip READ chip WRITE setChip NOTIFY chipChanged)

public:
    /// What the last drawing showed of one chip, for a check that a line given other accounts draws them.
    struct Drawn {
        qreal x = 0;
        QString handle;
        /// The account whose avatar it drew.
        QString avatar;

        bool operator==(const Drawn&) const = default;
    };

    explicit IGChipLine(QQuickItem* parent = nullptr);
    ~IGChipLine() override;

    const IGTimelineRow& row() const { return m_row; }
    void setRow(const IGTimelineRow& row);
    bool renames() const { return m_renames; }
    void setRenames(bool renames);
    int lit() const { return m_lit; }
    void setLit(int lit);
    int focused() const { return m_focused; }
    QQmlComponent* chip() const { return m_chip; }
    void setChip(QQmlComponent* chip);

    /// The item of the nth chip; null for none.
    Q_INVOKABLE QQuickItem* chipItem(int index) const;
    /// The mark, "verified" or "private", drawn at `x` in the line's coordinates; empty for none.
    Q_INVOKABLE QString markAt(qreal x) const;

    const QList<Drawn>& drawn() const { return m_drawn; }

    /// Told by a chip's item as it takes or loses the keyboard's focus.
    void chipFocusChanged(const IGChipItem& item, bool hasFocus);

    void paint(QPainter* painter) override;

signals:
    void rowChanged();
    void renamesChanged();
    void litChanged();
    void focusedChanged();
    void chipChanged();

protected:
    void componentComplete() override;

private:
    /// Gives each chip its item and its avatar, making those that are missing and leaving unused those beyond.
    void place();
    IGChipItem* makeItem();
    IGAvatarModel* makeAvatar(qsizetype index);
    void drawAvatar(QPainter& painter, const QRectF& face, qsizetype index) const;

    IGTimelineRow m_row;
    QList<IGTimelineChip> m_chips;
    QList<IGChipItem*> m_items;
    /// The accessible name of each item, which the line writes as it gives the item another chip: a binding on the
    /// handle made a string of the script engine's for each, and a screen of chips given other accounts left hundreds
    /// of them for its collector.
    QList<QQmlProperty> m_names;
    QList<IGAvatarModel*> m_avatars;
    /// The avatars' photos, as each model last told; null for none.
    QList<QImage> m_photos;
    QPointer<QQmlComponent> m_chip;
    QPointer<DSTheme> m_theme;
    bool m_renames = false;
    int m_lit = -1;
    int m_focused = -1;
    QFont m_handleFont;
    QFont m_formerFont;
    QFont m_initialFont;
    QList<Drawn> m_drawn;
};
