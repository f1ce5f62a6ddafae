#pragma once

#include <memory>
#include <thread>

class QOpenGLContext;

/// When the graphics context that the web engine's pages share with the windows is made.
enum class WebGraphics {
    /// With the application object, as the engine does by itself.
    WithApplication,
    /// By `shareWebGraphics()` or a `WebGraphicsMaker`, after the application object: making it loads the graphics
    /// driver, which takes a while that other work can overlap.
    Later,
};

/// Call once, before the application object exists. It starts nothing: the engine runs from the first page on.
void prepareWebEngine(WebGraphics graphics = WebGraphics::WithApplication);

/// Makes the graphics context that the web engine's pages share with the windows, unless it exists. Call it on the
/// main thread, after the application object and before the first window is made.
void shareWebGraphics();

/// Makes the same context on a thread of its own, while the main thread does other work, and shares it on `finish()`
/// or at the latest on destruction. Make no window meanwhile: a window asks the driver what it can do.
class WebGraphicsMaker {
public:
    WebGraphicsMaker();
    ~WebGraphicsMaker();
    WebGraphicsMaker(const WebGraphicsMaker&) = delete;
    WebGraphicsMaker& operator=(const WebGraphicsMaker&) = delete;

    void finish();

private:
    std::unique_ptr<QOpenGLContext> m_context;
    std::thread m_thread;
};
