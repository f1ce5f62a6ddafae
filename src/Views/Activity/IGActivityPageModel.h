#pragma once

#include "Views/Base/ViewModel.h"

/// The activity page's own part: the two shortcuts into the settings. The panels have models of their own.
class IGActivityPageModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    /// The page that the shortcuts open.
    Q_PROPERTY(int settingsTab READ settingsTab CONSTANT)

public:
    int settingsTab() const;

    /// Has the settings page open on `section` ("agenda" or "background") the next time it shows. Any other section
    /// is refused.
    Q_INVOKABLE bool chooseSettingsSection(const QString& section);

private:
    Use<Settings> m_settings{this};
};
