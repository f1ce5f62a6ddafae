#pragma once

#include <QObject>

class QDBusVariant;

/// Whether the desktop is light or dark.
class Appearance : public QObject {
    Q_OBJECT

public:
    bool isDark() const { return m_isDark; }
    void setDark(bool dark);

    /// From now on follows the settings portal, or the palette where the portal states no preference.
    void followDesktop();

signals:
    void changed();

private slots:
    void portalSettingChanged(const QString& group, const QString& key, const QDBusVariant& value);

private:
    void update();

    bool m_isDark = false;
    uint m_portalScheme = 0;
};
