#pragma once

namespace korvane {

// Lets the calling thread yield to the window's threads when both want a
// core: database work of a long run must not make the window stutter, and it
// still gets every core that is idle.
void lowerCurrentThreadPriority();

} // namespace korvane
