/*
 * Puts the application's main window on screen for a measurement and finds items in it.
 * showWindow() has to come first, since the other methods reach through the shell that it creates.
 */
#include "ShownWindow.h"

#include "App/Shell/Shell.h"
#include "Bench.h"
#include "Platform/Literals.h"
#include "support/TestClock.h"

#include <QQuickItem>
#include <QQuickWindow>

using namespace std::chrono_literals;

Bench::ShownWindow::ShownWindow() = default;

// The window goes before the services that it shows, which the fixture's other base owns.
Bench::ShownWindow::~ShownWindow() = default;

void Bench::ShownWindow::showWindow(const Services& services)
{
    m_shell = std::make_unique<Shell>(services);
    if (!waitUntil([this] { return window().isExposed(); }))
        qFatal("the main window did not show");
    idle(500ms);
}

QQuickWindow& Bench::ShownWindow::window() const
{
    return *m_shell->mainWindow();
}

AppModel& Bench::ShownWindow::app() const
{
    return m_shell->appModel();
}

void Bench::ShownWindow::drawn() const
{
    Bench::drawn(window());
}

QQuickItem* Bench::ShownWindow::named(const QString& name) const
{
    // Depth first, an item before its children; a hidden item of that name is passed over, and
    // null means that none matched.
    const std::function<QQuickItem*(QQuickItem*)> search = [&](QQuickItem* item) -> QQuickItem* {
        if (item->objectName() == name && item->isVisible())
            return item;
        for (QQuickItem* child : item->childItems()) {
            if (QQuickItem* found = search(child))
                return found;
        }
        return nullptr;
    };
    // Starts from the topmost ancestor, so that items beside the content item are searched too.
    QQuickItem* root = window().contentItem();
    while (root->parentItem())
        root = root->parentItem();
    return search(root);
}

QQuickItem* Bench::ShownWindow::list() const
{
    return named(u"dashboard"_s);
}
