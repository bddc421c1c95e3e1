#pragma once
// The X server behind the application's windows, kept apart from the library's headers, which
// Xlib's macros (Status, KeyPress) would break.

// Waits until the X server has carried out every request the application sent so far: told so
// on a connection of this benchmark's own, which waits in one thread, as the floors' plain Xlib
// program does.
void AwaitServer();
