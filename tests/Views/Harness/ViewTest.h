#pragma once

#include "Views/Base/ViewEngine.h"
#include "support/App/TestApp.h"

#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>

/// The application's services and a QML engine over them, with a window to show views in.
///
/// `show()` builds a component from QML text (the modules of the application are imported already) inside the window,
/// and `shoot()` renders the window to a picture, which it also saves as "<name>.png" among the view shots of the
/// build so that a person can look at it. A QML warning during the test fails it.
class ViewTest : public AppTest {
public:
    ViewTest();
    ~ViewTest() override;

    ViewEngine& engine();

    /// The views and the engine go first: they hold the services of the application that ends.
    void quit() override;

    /// Creates the item that `qml` describes in the window, sized to fit it unless `size` is given. Fails the test
    /// and returns null when the text does not make an item.
    QQuickItem* show(const QString& qml, QSize size = {});

    /// The window as drawn now.
    QImage shoot(const QString& name);

    /// Checks that `picture`, taken by `shoot`, shows each of `texts` where a person would read it: a visible text
    /// item that says it, inside the window and not clipped away by a parent, whose area of the picture holds more
    /// than one colour (the glyphs are drawn, not covered by a plain surface).
    void expectShows(const QImage& picture, const QStringList& texts);

    /// Each in turn: light and dark, English and Portuguese. `body` runs four times, with a name that says which.
    void eachLook(const std::function<void(const QString& look)>& body);

    void setDark(bool dark);
    void setPortuguese(bool portuguese);

    /// The first object under `root` whose `objectName` is `name`.
    static QQuickItem* find(QQuickItem* root, const QString& name);

    /// Moves the animations on by `time`, frame by frame, and lets the window draw. Animations follow a clock of
    /// the test's own, so no test waits for one.
    void settle(std::chrono::milliseconds time = std::chrono::milliseconds(400));

    QQuickWindow& window() { return *m_window; }

private:
    class FrameClock;

    /// The window's size for the view and its margin.
    QSize fitting() const;
    /// Sizes the window to the view and its margin.
    void fit();

    std::unique_ptr<FrameClock> m_frames;
    std::unique_ptr<QQuickWindow> m_window;
    std::unique_ptr<ViewEngine> m_engine;
    std::unique_ptr<QQuickItem> m_item;
    std::unique_ptr<QQuickItem> m_ground;
};

/// Where `shoot` leaves its pictures.
QString viewShotsFolder();
