#pragma once

class QWidget;

// Moves a window as if its title bar had been pressed: the window follows
// the pointer until the mouse button is released.  Called from a
// mouse-button-down handler.  The system's own move is used where the
// platform offers one; otherwise (offscreen, bare X servers) the window is
// moved by hand from the pointer's motion.
void StartWindowDrag(QWidget* window);
