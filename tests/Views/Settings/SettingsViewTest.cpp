/*
 * Draws the settings page and the settings window from QML and checks what they show. The stored
 * section key is the way in: a test writes it before anything is shown, and the page or window
 * opens on that section. The page is checked by the text in its pictures, the window through its
 * own model and items, with a fake keyring behind it.
 */
#include "Core/SettingsKeys.h"
#include "MCP/IGMCPService.h"
#include "Platform/Settings.h"
#include "Views/Harness/ViewTest.h"
#include "Views/Settings/IGSettingsModel.h"
#include "support/MCP/McpTestSupport.h"

#include <QQuickWindow>

using SettingsView = ViewTest;

TEST_F(SettingsView, DrawsEverySectionOfThePage)
{
    const QString page = uR"(
import Quenlith.Settings
IGSettingsPage { width: 1000; height: 900 }
)"_s;
    // Each section, with its first heading in English and in Portuguese.
    const QList<std::tuple<QString, QString, QString>> sections = {
        {u"account"_s, u"Language"_s, u"Idioma"_s},
        {u"agenda"_s, u"My profile"_s, u"Meu perfil"_s},
        {u"background"_s, u"Daily limits"_s, u"Limites diários"_s},
        {u"notifications"_s, u"Notifications"_s, u"Notificações"_s},
        {u"data"_s, u"Profile photos"_s, u"Fotos de perfil"_s},
        {u"updates"_s, u"Version"_s, u"Versão"_s},
        {u"mcp"_s, u"Local server"_s, u"Servidor local"_s},
    };
    for (const auto& [section, english, portuguese] : sections) {
        services().settings.set(Keys::igSettingsTab, section);
        eachLook([&](const QString& look) {
            // ASSERT_TRUE leaves only this lambda, so a page that does not show ends its own look
            // and not the whole test. The page is built anew for each look.
            ASSERT_TRUE(show(page, {1000, 900}));
            settle();
            expectShows(shoot(u"settings-"_s + section + u'-' + look), {look.endsWith(u"pt") ? portuguese : english});
        });
    }
}

struct SettingsWindowView : ViewTest {
    // The app is handed the address of the fake keyring, which has to be in place before a window
    // is opened.
    SettingsWindowView() { keyring = &fakeKeyring; }

    /// The settings window, shown on the stored `section`; null when it did not show.
    QQuickWindow* openWindow(const QString& section)
    {
        services().settings.set(Keys::igSettingsTab, section);
        // show() takes an item and a window is not one, so a small item carries the window in a
        // property, from which it is read back.
        QQuickItem* host = show(uR"(
import Quenlith.Settings
Item {
    width: 10; height: 10
    property var window: IGSettingsWindow { visible: true }
}
)"_s);
        auto* window = host ? host->property("window").value<QQuickWindow*>() : nullptr;
        settle();
        return window && window->isVisible() ? window : nullptr;
    }

    FakeKeyring fakeKeyring;
};

TEST_F(SettingsWindowView, OpensOnTheStoredSection)
{
    QQuickWindow* settingsWindow = openWindow(u"notifications"_s);
    ASSERT_TRUE(settingsWindow);
    const auto* sections = settingsWindow->findChild<IGSettingsModel*>();
    ASSERT_TRUE(sections);
    EXPECT_EQ(sections->section(), u"notifications");
    EXPECT_EQ(sections->sectionIndex(), 3) << "the fourth tab, Alerts";
}

TEST_F(SettingsWindowView, TheAssistantsSectionReadsTheKeyringAgainEachTimeTheWindowShows)
{
    QQuickWindow* settingsWindow = openWindow(u"mcp"_s);
    ASSERT_TRUE(settingsWindow);
    // A visible copy button is the sign that this assistant has a token. It is looked up on each
    // call, so no item from before the window was hidden is held.
    const auto codexHasToken = [&] {
        QQuickItem* copy = find(settingsWindow->contentItem(), u"copy-Codex"_s);
        return copy && copy->isVisible();
    };
    EXPECT_FALSE(codexHasToken());

    // Another program leaves a token in the keyring while the window is closed.
    settingsWindow->hide();
    // The token is filed under the service's name, a slash and the assistant's name. It goes
    // straight into the keyring and not through the app, so the app can learn of it only by
    // reading again.
    fakeKeyring.secrets.insert(QString::fromUtf16(IGMCPService::keychainService) + u"/Codex"_s, QByteArray(64, 'a'));
    settle();
    settingsWindow->show();
    settle();
    EXPECT_TRUE(codexHasToken());
}
