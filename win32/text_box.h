// What the window's EDIT controls do beyond the standard control: a paste takes only the
// clipboard text's first line, and a completed left click is reported to the parent.
#pragma once

#include <windows.h>

// Sent to a text box's parent when a left click into the box has completed, after the box has
// placed its caret: wParam is the box's control id, lParam its window.
inline constexpr UINT WM_TEXTBOX_CLICKED = WM_APP + 1;

// Gives the EDIT control these ways.
void MakeTextBox(HWND edit);
