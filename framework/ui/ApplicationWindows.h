#pragma once

// Closes every window of the program: each other window is asked to close, newest
// first (so nested dialogs close from the inside out), then the close of the main frame
// is posted, which ends the application loop when the frame allows it. Nothing happens
// without a main frame. The work is the application object's; the frame gives it its
// window when the window is made.
void closeAllWindows();
