#pragma once

#include "Views/Base/ViewModel.h"
#include "Views/Settings/IGSettingsSection.h"

/// One section's tab: its title and the name of its symbol.
struct IGSettingsTab {
    Q_GADGET
    QML_VALUE_TYPE(settingsTab)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString symbol MEMBER symbol)

public:
    QString title;
    QString symbol;

    bool operator==(const IGSettingsTab&) const = default;
};

/// The section that the settings window and the settings page show, which both share and which survives a restart,
/// and the language menu of the page.
class IGSettingsModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<IGSettingsTab> sections READ sections NOTIFY changed)
    Q_PROPERTY(QStringList sectionTitles READ sectionTitles NOTIFY changed)
    Q_PROPERTY(QString section READ section WRITE setSection NOTIFY changed)
    Q_PROPERTY(int sectionIndex READ sectionIndex WRITE setSectionIndex NOTIFY changed)
    Q_PROPERTY(QString languageCode READ languageCode NOTIFY changed)
    Q_PROPERTY(bool isPortuguese READ isPortuguese NOTIFY changed)

public:
    static QList<IGSettingsTab> sections();
    static QStringList sectionTitles();
    /// A stored value that names no section reads as the account's.
    IGSettingsSection current() const;
    QString section() const { return rawValue(current()); }
    void setSection(const QString& section);
    int sectionIndex() const { return int(current()); }
    void setSectionIndex(int index);

    /// "EN" or "PT"
    QString languageCode() const;
    bool isPortuguese() const;
    Q_INVOKABLE void setLanguage(const QString& code);

protected:
    void attached() override;

private:
    Use<Settings> m_settings{this};
    Use<IGLocalization> m_localization{this};
};
