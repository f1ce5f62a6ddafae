#include "Platform/Web/WebEngine.h"

#include <QCoreApplication>
#include <QOpenGLContext>
#include <QQuickWindow>
#include <QThread>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>

#include <unistd.h>

#include <utility>

// Sets the context that every window and the web engine share. Exported, though in no public header.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);

namespace {

/// Stands in for the shared context while the application object is made, so that neither it nor the engine's
/// set-up, which runs in its making, makes the context then. It is never made, and never seen by a window: it goes
/// before the first one is.
QOpenGLContext* placeholder = nullptr;

void releaseWebGraphics()
{
    delete QOpenGLContext::globalShareContext();
    qt_gl_set_global_share_context(nullptr);
}

/// As the engine's set-up makes it.
std::unique_ptr<QOpenGLContext> makeContext()
{
    auto context = std::make_unique<QOpenGLContext>();
    context->setFormat(QSurfaceFormat::defaultFormat());
    context->create();
    return context;
}

void share(std::unique_ptr<QOpenGLContext> context)
{
    qt_gl_set_global_share_context(context.release());
    delete std::exchange(placeholder, nullptr);
    qAddPostRoutine(releaseWebGraphics);
}

} // namespace

void prepareWebEngine(WebGraphics graphics)
{
    // Hidden pages do the work here, and would otherwise get one timer a second.
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    flags += " --disable-background-timer-throttling --disable-renderer-backgrounding";
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags.trimmed());

    // The engine refuses to run its sandbox as root.
    if (::geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");

    // The engine sets this for the graphics driver when it starts, on the main thread while other threads read the
    // environment. Adding a variable can move the environment's table under them; set here, while the program has one
    // thread, the engine's write only replaces its value.
    if (!qEnvironmentVariableIsSet("force_s3tc_enable"))
        qputenv("force_s3tc_enable", "true");

    QtWebEngineQuick::initialize();
    if (graphics == WebGraphics::Later && !QOpenGLContext::globalShareContext()) {
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
        placeholder = new QOpenGLContext;
        qt_gl_set_global_share_context(placeholder);
    }
}

void shareWebGraphics()
{
    if (placeholder)
        share(makeContext());
}

WebGraphicsMaker::WebGraphicsMaker()
{
    if (!placeholder)
        return;
    m_thread = std::thread([this, home = QThread::currentThread()] {
        m_context = makeContext();
        m_context->moveToThread(home);
    });
}

WebGraphicsMaker::~WebGraphicsMaker()
{
    finish();
}

void WebGraphicsMaker::finish()
{
    if (m_thread.joinable())
        m_thread.join();
    // A platform that makes contexts on its main thread alone fails there: then it is made here, as it was before.
    if (placeholder && (!m_context || !m_context->isValid()))
        m_context = makeContext();
    // Unless another caller has shared one meanwhile.
    if (m_context && placeholder)
        share(std::move(m_context));
    m_context.reset();
}
