// Form1, the program's one window, drawn with the Windows standard controls.
//
// The window makes its controls from form::Controls, the design's rows, and forwards their
// notifications to form::Behaviour, which holds the calendar selected (Nengo) and does the work:
// Text1's EN_CHANGE runs Text1_Change, an option's BN_CLICKED Option1_Click, a push button's
// BN_CLICKED Command1_Click or Command2_Click, a completed click into a result box Text2_Click.
// The behaviour reads and writes the controls back through the FrontEnd functions, which raise
// nothing: the EN_CHANGE that setting Text1's text sends is not forwarded, and checking an
// option sends nothing. The handlers a change from code runs are the behaviour's to run.
//
// Every place, size and font is the design's, scaled to the window's density, and laid out
// again, with the icons of that density, when the window moves to a screen of another density.
//
// The names Form1, Frame1, Text1, Option1, Command1, Frame2, Text2, Command2, Line1..Line3,
// Form_Load, Text1_Change, Option1_Click, Command1_Click, Command2_Click, Text2_Click, Henkan,
// Nengo, Seireki and Nendai are the program's own, from its design; keep them as they are.
#pragma once

#include "form/behaviour.h"
#include "form/design.h"

#include <windows.h>

#include <array>
#include <string>
#include <vector>

class Form1 : private form::FrontEnd
{
public:
    Form1() = default;
    Form1(const Form1 &) = delete;
    Form1 &operator=(const Form1 &) = delete;
    ~Form1() override;

    // Makes the window and its controls, hidden; false where the system refuses.
    bool Create(HINSTANCE instance);

    // Shows the window with the caret in Text1.
    void Show(int showCommand);
    [[nodiscard]] HWND Window() const { return window; }
    // The control of a design row.
    [[nodiscard]] HWND Control(std::size_t row) const { return controls[row]; }

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void OnCreate();
    void OnCommand(int id, int code, HWND control);
    void OnPaint();
    void OnDpiChanged(int dpi, const RECT &suggested);
    void OnButtonFocus(HWND button, bool focused);
    void LayOut(int dpi);
    void SetIcons(int atDpi);
    [[nodiscard]] SIZE WindowSize(int atDpi) const;
    void SetAccessibleNames();

    std::string text1() const override;
    void setText1(std::string_view text) override;
    std::string text2(form::CalendarIndex index) const override;
    void setText2(form::CalendarIndex index, std::string_view text) override;
    void selectAllOfText2(form::CalendarIndex index) override;
    void checkOption1(form::CalendarIndex index) override;
    void setClipboardText(std::string_view text) override;

    HWND window = nullptr;
    std::array<HWND, form::Controls.size()> controls {};
    std::wstring face;
    std::vector<HFONT> fonts; // one for each size of the rows, at the current density
    int dpi = form::DesignDpi;
    std::array<HICON, 2> icons {}; // the small and the big icon, at the window's density
    HWND lastFocus = nullptr; // given back when the window is active again
    bool settingText1 = false; // while setText1 sets it: its EN_CHANGE is not the user's
    form::Behaviour behaviour { *this };
};
