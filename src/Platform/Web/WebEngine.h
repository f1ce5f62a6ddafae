#pragma once

/// When the graphics context that the web engine's pages share with the windows is made.
enum class WebGraphics {
    /// With the application object, as the engine does by itself.
    WithApplication,
    /// By `shareWebGraphics()`, after the application object: making it loads the graphics driver, which takes a
    /// while that other work can overlap.
    Later,
};

/// Call once, before the application object exists. It starts nothing: the engine runs from the first page on.
void prepareWebEngine(WebGraphics graphics = WebGraphics::WithApplication);

/// Makes the graphics context that the web engine's pages share with the windows, unless it exists. Call it on the
/// main thread, after the application object and before the first window shows.
void shareWebGraphics();
