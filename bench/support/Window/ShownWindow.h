#pragma once

#include <QString>

#include <memory>

class AppModel;
class QQuickItem;
class QQuickWindow;
class Shell;
struct Services;

namespace Bench {

/// The main window of an application under measure: shown over its services, on screen and settled before the
/// first step, with the means to wait for its frames and to find the parts of a page.
class ShownWindow {
public:
    ShownWindow();
    virtual ~ShownWindow();

    ShownWindow(const ShownWindow&) = delete;
    ShownWindow& operator=(const ShownWindow&) = delete;

    /// Shows the main window over `services` and waits until it is exposed and has had half a second to settle.
    void showWindow(const Services& services);

    QQuickWindow& window() const;
    AppModel& app() const;

    /// Runs the event loop until the window has drawn a frame begun after this call.
    void drawn() const;

    /// The visible item of this name, in the window or its overlays.
    QQuickItem* named(const QString& name) const;
    /// The page's list, when it shows one.
    QQuickItem* list() const;

private:
    std::unique_ptr<Shell> m_shell;
};

} // namespace Bench
