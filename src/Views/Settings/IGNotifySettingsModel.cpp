/*
 * Binds three stored switches to the alerts section and words the tray icon's labels for the
 * platform. The getters read the settings on each call, so the store holds the one copy; a setter
 * writes there, and the store's changed signal brings the view up to date.
 */
#include "Views/Settings/IGNotifySettingsModel.h"

#include "Core/PlatformWords.h"
#include "Core/SettingsKeys.h"
#include "Platform/Settings.h"

void IGNotifySettingsModel::attached()
{
    // The signal carries the name of the changed key, so changes to unrelated settings cause no
    // refresh here. A further switch needs its key in this test.
    connect(m_settings.get(), &Settings::changed, this, [this](const QString& name) {
        if (name == Keys::igNotifyChanges.name || name == Keys::igNotifyTracked.name
            || name == Keys::igMenuBarExtra.name)
            refresh();
    });
}

bool IGNotifySettingsModel::notify() const
{
    return m_settings->get(Keys::igNotifyChanges);
}

void IGNotifySettingsModel::setNotify(bool on)
{
    // Desktop notifications need no permission, so storing the choice is all there is to do.
    if (on != notify())
        m_settings->set(Keys::igNotifyChanges, on);
}

bool IGNotifySettingsModel::notifyTracked() const
{
    return m_settings->get(Keys::igNotifyTracked);
}

void IGNotifySettingsModel::setNotifyTracked(bool on)
{
    if (on != notifyTracked())
        m_settings->set(Keys::igNotifyTracked, on);
}

bool IGNotifySettingsModel::menuBar() const
{
    return m_settings->get(Keys::igMenuBarExtra);
}

void IGNotifySettingsModel::setMenuBar(bool on)
{
    if (on != menuBar())
        m_settings->set(Keys::igMenuBarExtra, on);
}

QString IGNotifySettingsModel::menuBarTitle() const
{
    // The words may be empty, and indexing the first letter of an empty string is not allowed.
    QString words = PlatformWords::menuBar();
    if (!words.isEmpty())
        words[0] = words[0].toUpper();
    return words;
}

QString IGNotifySettingsModel::menuBarSwitch() const
{
    return localized(u"Show veskel in the %1", u"Mostrar o veskel na %1").arg(PlatformWords::menuBar());
}
