// Where the toolkit cannot open a display, it ends the program with a page of advice to
// reinstall it; this says in one sentence what is wrong instead, and ends with status 1.
#pragma once

// Holds back the toolkit's messages while the application object opens the display; a fatal one
// (no display) prints the sentence and ends the program.
void watchForNoDisplay();

// Passes on what was held back, and lets messages through again.
void displayOpened();
