// What screen readers see of the window beyond what the toolkit gives: the window as a frame,
// and its text boxes through a text interface of the program's own.
#pragma once

struct QMetaObject;

// Installs the program's accessible interfaces, `window` being the class of the program's window
// (a QWidget's); once is enough, later calls do nothing more.
void installAccessibleInterfaces(const QMetaObject &window);
