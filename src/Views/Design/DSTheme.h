/*
 * Exposes one resolved flag, `m_dark`, and colours worked out from it on demand. No colour is
 * stored: a getter hands its token and the flag to `DSColor`, and `darkChanged` notifies for all
 * the colour properties, so one flip makes their bindings read afresh. `forceDark` is the only
 * property that QML writes; `resolve` weighs it with the ancestors' forcing and the desktop.
 */
#pragma once

#include "Views/Design/DSColor.h"

#include <QColor>
#include <QPointer>
#include <QtQml/qqml.h>

class Appearance;
class QQuickItem;

/// The appearance that a view draws in, and its colours: `color: DSTheme.card`. It follows the desktop, live, unless an
/// item above sets `DSTheme.forceDark: true`, which turns its whole subtree dark.
class DSTheme : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("DSTheme is an attached property")
    QML_ATTACHED(DSTheme)
    Q_PROPERTY(bool forceDark READ forceDark WRITE setForceDark NOTIFY forceDarkChanged)
    Q_PROPERTY(bool dark READ isDark NOTIFY darkChanged)

    Q_PROPERTY(QColor violet READ violet NOTIFY darkChanged)
    Q_PROPERTY(QColor pink READ pink NOTIFY darkChanged)
    Q_PROPERTY(QColor amber READ amber NOTIFY darkChanged)
    Q_PROPERTY(QColor ink READ ink NOTIFY darkChanged)
    Q_PROPERTY(QColor accent READ accent NOTIFY darkChanged)
    Q_PROPERTY(QColor gained READ gained NOTIFY darkChanged)
    Q_PROPERTY(QColor lost READ lost NOTIFY darkChanged)
    Q_PROPERTY(QColor warn READ warn NOTIFY darkChanged)
    Q_PROPERTY(QColor info READ info NOTIFY darkChanged)
    Q_PROPERTY(QColor rename READ rename NOTIFY darkChanged)
    Q_PROPERTY(QColor neutral READ neutral NOTIFY darkChanged)
    Q_PROPERTY(QColor star READ star NOTIFY darkChanged)
    Q_PROPERTY(QColor canvas READ canvas NOTIFY darkChanged)
    Q_PROPERTY(QColor card READ card NOTIFY darkChanged)
    Q_PROPERTY(QColor raised READ raised NOTIFY darkChanged)
    Q_PROPERTY(QColor well READ well NOTIFY darkChanged)
    Q_PROPERTY(QColor hover READ hover NOTIFY darkChanged)
    Q_PROPERTY(QColor hairline READ hairline NOTIFY darkChanged)
    Q_PROPERTY(QColor stroke READ stroke NOTIFY darkChanged)
    Q_PROPERTY(QColor label READ label NOTIFY darkChanged)
    Q_PROPERTY(QColor secondaryLabel READ secondaryLabel NOTIFY darkChanged)
    Q_PROPERTY(QColor tertiaryLabel READ tertiaryLabel NOTIFY darkChanged)
    Q_PROPERTY(QColor quaternaryLabel READ quaternaryLabel NOTIFY darkChanged)
    Q_PROPERTY(QColor separator READ separator NOTIFY darkChanged)
    Q_PROPERTY(QList<QColor> gradient READ gradient NOTIFY darkChanged)
    Q_PROPERTY(QList<QColor> angular READ angular NOTIFY darkChanged)

public:
    explicit DSTheme(QObject* attachee);

    // Called by the QML engine for an object that uses `DSTheme`; the theme is made as a child of
    // that object and dies with it.
    static DSTheme* qmlAttachedProperties(QObject* object);

    bool forceDark() const { return m_forceDark; }
    // Can only force dark: false withdraws this object's own request, while an ancestor's forcing
    // or a dark desktop still holds.
    void setForceDark(bool on);

    bool isDark() const { return m_dark; }

    /// A token that C++ chose, as a `DSColor` value or by its name ("Brand.pink", "Style.lost"; see
    /// `DSColor::tokenNamed`): `color: DSTheme.color(page.tint)`. Anything else warns.
    Q_INVOKABLE QColor color(const QVariant& token) const;

    // A new colour needs a getter here and a Q_PROPERTY that notifies with `darkChanged`; without
    // that signal its bindings would keep the colour of the old appearance.
    QColor violet() const { return get(DSColor::Violet); }
    QColor pink() const { return get(DSColor::Pink); }
    QColor amber() const { return get(DSColor::Amber); }
    QColor ink() const { return get(DSColor::Ink); }
    QColor accent() const { return get(DSColor::Accent); }
    QColor gained() const { return get(DSColor::Gained); }
    QColor lost() const { return get(DSColor::Lost); }
    QColor warn() const { return get(DSColor::Warn); }
    QColor info() const { return get(DSColor::Info); }
    QColor rename() const { return get(DSColor::Rename); }
    QColor neutral() const { return get(DSColor::Neutral); }
    QColor star() const { return get(DSColor::Star); }
    QColor canvas() const { return get(DSColor::Canvas); }
    QColor card() const { return get(DSColor::Card); }
    QColor raised() const { return get(DSColor::Raised); }
    QColor well() const { return get(DSColor::Well); }
    QColor hover() const { return get(DSColor::Hover); }
    QColor hairline() const { return get(DSColor::Hairline); }
    QColor stroke() const { return get(DSColor::Stroke); }
    QColor label() const { return get(DSColor::Label); }
    QColor secondaryLabel() const { return get(DSColor::SecondaryLabel); }
    QColor tertiaryLabel() const { return get(DSColor::TertiaryLabel); }
    QColor quaternaryLabel() const { return get(DSColor::QuaternaryLabel); }
    QColor separator() const { return get(DSColor::Separator); }
    // The brand gradients are lists, not single tokens, so they go past `get` and pass the flag
    // themselves.
    QList<QColor> gradient() const { return DSColor::brandGradient(m_dark); }
    QList<QColor> angular() const { return DSColor::brandAngular(m_dark); }

signals:
    void forceDarkChanged();
    // Sent only when the resolved flag flips: setting `forceDark` under an already dark desktop
    // sends `forceDarkChanged` alone.
    void darkChanged();

private:
    QColor get(DSColor::Token token) const { return DSColor::resolve(token, m_dark); }
    // Asks this object's forcing, then the ancestors', then the desktop, and stops at the first
    // that says dark. Nothing else writes `m_dark` after construction.
    void resolve();

    // Null once the object is being destroyed; `resolve` then has no ancestors to walk.
    QPointer<QObject> m_attachee;
    // Null under an engine that is not a `ViewEngine`; the desktop then counts as light.
    QPointer<Appearance> m_appearance;
    // This object's own request, which themes further down read on their way up.
    bool m_forceDark = false;
    bool m_dark = false;
};
