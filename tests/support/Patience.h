#pragma once

/// The most that a test waits for what happens in real time, in milliseconds: the display answering, a window taking
/// the focus, another thread finishing. It lies far beyond what the busiest run of the whole suite takes, so that only
/// a fault reaches it; a wait that succeeds ends at once, whatever the bound.
inline constexpr int patience = 60'000;
