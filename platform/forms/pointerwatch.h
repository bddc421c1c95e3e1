#pragma once
// The pointer's place on the screen without a round trip to the X server while it stays where it
// was. Asking the server where the pointer is puts the GUI thread to sleep until the answer comes,
// and wakes Qt's X reader thread as well: a control that polls the pointer (the eyes, ten times a
// second) then costs a program that sits idle more than everything else it does together. The
// watch keeps a connection of its own on which the server tells it when a pointing device moved
// the pointer (XInput 2 raw motion on the root window), and asks for the place only then; moves
// no device made (another program putting the pointer somewhere) are caught by asking again at
// least once a second.

namespace forms_internal {

// The pointer's place in screen pixels into X and Y. False where no watch can be kept (no X
// server, one without XInput 2.1, a scaled screen): the caller asks Qt then.
bool WatchedCursorPos(int& X, int& Y);

// The program itself put the pointer somewhere: the next reading asks the server, after what
// Qt's own connection sent before has been carried out.
void CursorPutByProgram();

}  // namespace forms_internal
