// The program ended from outside as the close box ends it: by SIGTERM (a session ending, kill),
// SIGINT or SIGHUP, so that the clipboard is handed to a clipboard manager and the exit status
// is 0; and ended when another client destroys its window on X11, instead of living on without
// one.
#pragma once

class QWidget;

// Watches for these while the event loop runs; call once, with the program's window.
void closeWhenEndedFromOutside(QWidget &window);
