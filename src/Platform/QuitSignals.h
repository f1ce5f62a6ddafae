#pragma once

/// Makes SIGTERM and SIGINT leave the event loop like any other quit, so that pending saves are made.
void quitOnTerminationSignals();
