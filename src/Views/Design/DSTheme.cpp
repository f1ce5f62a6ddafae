/*
 * Works out for an attached object whether it draws dark, and turns colour tokens into colours to
 * match. A theme resolves when it is made, and again when the desktop's appearance, its item's
 * parent or window, or a forcing somewhere changes. Forcings travel through one shared signal that
 * every theme hears, so no theme has to follow its ancestors' themes.
 */
#include "Views/Design/DSTheme.h"

#include "Platform/Desktop/Appearance.h"
#include "Views/Base/Services.h"
#include "Views/Base/ViewEngine.h"

#include <QCoreApplication>
#include <QQmlInfo>
#include <QQuickItem>
#include <QQuickWindow>

namespace {

/// Tells every theme that some subtree changed its forcing, which is rare: each then looks up its ancestors again.
class Forcings : public QObject {
    Q_OBJECT

public:
    static Forcings& instance()
    {
        // The application owns the object; the pointer clears with it, so a later call makes a new
        // one.
        static QPointer<Forcings> forcings;
        if (!forcings)
            forcings = new Forcings(QCoreApplication::instance());
        return *forcings;
    }

signals:
    void changed();

private:
    using QObject::QObject;
};

QObject* parentOf(QObject* object)
{
    // An item's visual parent may differ from its QObject parent, which serves only where there is
    // no visual one.
    if (auto* item = qobject_cast<QQuickItem*>(object); item && item->parentItem())
        return item->parentItem();
    return object->parent();
}

} // namespace

DSTheme::DSTheme(QObject* attachee)
    : QObject(attachee)
    , m_attachee(attachee)
{
    // Under another engine `m_appearance` stays null, and only forcing can make the theme dark.
    if (const QQmlEngine* engine = qmlEngine(attachee); engine && dynamic_cast<const ViewEngine*>(engine)) {
        m_appearance = &ViewEngine::servicesOf(engine).appearance;
        connect(m_appearance, &Appearance::changed, this, &DSTheme::resolve);
    }
    connect(&Forcings::instance(), &Forcings::changed, this, &DSTheme::resolve);
    if (auto* item = qobject_cast<QQuickItem*>(attachee)) {
        connect(item, &QQuickItem::parentChanged, this, &DSTheme::resolve);
        connect(item, &QQuickItem::windowChanged, this, &DSTheme::resolve);
    }
    resolve();
}

DSTheme* DSTheme::qmlAttachedProperties(QObject* object)
{
    return new DSTheme(object);
}

void DSTheme::setForceDark(bool on)
{
    if (std::exchange(m_forceDark, on) == on)
        return;
    emit forceDarkChanged();
    emit Forcings::instance().changed();
}

QColor DSTheme::color(const QVariant& token) const
{
    if (token.typeId() == QMetaType::QString) {
        if (const auto named = DSColor::tokenNamed(token.toString()))
            return get(*named);
    } else {
        bool isNumber = false;
        const int value = token.toInt(&isNumber);
        if (isNumber && value >= 0 && value < DSColor::TokenCount)
            return get(DSColor::Token(value));
    }
    qmlWarning(m_attachee) << "no colour token " << token.toString();
    return {};
}

void DSTheme::resolve()
{
    bool dark = m_forceDark;
    for (QObject* above = m_attachee ? parentOf(m_attachee) : nullptr; above && !dark; above = parentOf(above)) {
        const auto* theme = qobject_cast<DSTheme*>(qmlAttachedPropertiesObject<DSTheme>(above, false));
        // Reads the ancestor's own forcing, not its `m_dark`, which may still be out of date; so
        // the order in which themes hear of a change does not matter.
        dark = theme && theme->m_forceDark;
    }
    if (!dark && m_appearance)
        dark = m_appearance->isDark();
    if (std::exchange(m_dark, dark) != dark)
        emit darkChanged();
}

#include "DSTheme.moc"
