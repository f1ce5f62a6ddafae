#pragma once

/// Call once, before the application object exists. It starts nothing: the engine runs from the first page on.
void prepareWebEngine();
