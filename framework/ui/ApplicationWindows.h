#pragma once

// Closes every window of the program: each other window is asked to close, newest
// first (so nested dialogs close from the inside out), then the close of the main frame
// is posted, which ends the application loop when the frame allows it. Nothing happens
// without a main frame.
// FIXME: belongs to the application object (closeAllWindows there), which cannot see
// the windows from its layer; it lives here until it can.
void closeAllWindows();
