/*
 * Gives QML the current language as a flag and a locale name, and passes a change of the flag on
 * to the localization service, without keeping a copy.
 */
#pragma once

#include "Views/Base/ViewModel.h"

/// The current language, for `Lang` and the language menus.
class LanguageModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isPortuguese READ isPortuguese WRITE setPortuguese NOTIFY changed)
    Q_PROPERTY(QString localeName READ localeName NOTIFY changed)

public:
    bool isPortuguese() const { return currentLanguage() == IGLanguage::pt; }
    // Turning the flag off selects English.
    void setPortuguese(bool on) { m_localization->setLanguage(on ? IGLanguage::pt : IGLanguage::en); }
    QString localeName() const { return QString::fromLatin1(currentLocaleName()); }

private:
    Use<IGLocalization> m_localization{this};
};
