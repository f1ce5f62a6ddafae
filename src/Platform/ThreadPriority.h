#pragma once

/// Has the calling thread, and every thread that it starts from then on, give way to the process's other threads
/// while all the cores are taken, so that long work in the background leaves the window its share. Where the system
/// lets a thread lower its priority but not raise it again, it stays lowered.
void lowerThisThreadsPriority();
