// What screen readers see of the window beyond what the toolkit gives: the window as a frame,
// and its text boxes through a text interface of the program's own.
#pragma once

// Installs the program's accessible interfaces; once is enough, later calls do nothing.
void installAccessibleInterfaces();
