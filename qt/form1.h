// Form1, the program's one window, drawn with Qt Widgets.
//
// The window makes its controls from form::Controls, the design's rows, and forwards their
// events to form::Behaviour, which holds the calendar selected (Nengo) and does the work:
// Text1's textChanged runs Text1_Change, an option's idToggled runs Option1_Click, and so on.
// The behaviour reads and writes the controls back through the FrontEnd functions below, which
// block the controls' signals while they set them: the handlers a change from code runs are
// the behaviour's to run.
//
// The names Form1, Frame1, Text1, Option1, Command1, Frame2, Text2, Command2, Line1..Line3,
// Form_Load, Text1_Change, Option1_Click, Command1_Click, Command2_Click, Text2_Click, Henkan,
// Nengo, Seireki and Nendai are the program's own, from its design; keep them as they are.
#pragma once

#include "form/behaviour.h"

#include <QWidget>

#include <array>

class QButtonGroup;
class QGroupBox;
class QPushButton;
class QRadioButton;
class TextBox;

class Form1 : public QWidget, private form::FrontEnd
{
    Q_OBJECT

public:
    explicit Form1(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void createControls();
    void makeTabStop(QRadioButton *selected);

    std::string text1() const override;
    void setText1(std::string_view text) override;
    std::string text2(form::CalendarIndex index) const override;
    void setText2(form::CalendarIndex index, std::string_view text) override;
    void selectAllOfText2(form::CalendarIndex index) override;
    void checkOption1(form::CalendarIndex index) override;
    void setClipboardText(std::string_view text) override;

    QGroupBox *Frame1 = nullptr;
    TextBox *Text1 = nullptr;
    std::array<QRadioButton *, conversion::CalendarTable.size()> Option1 {};
    QPushButton *Command1 = nullptr;
    QGroupBox *Frame2 = nullptr;
    std::array<TextBox *, conversion::CalendarTable.size()> Text2 {};
    QPushButton *Command2 = nullptr;
    QButtonGroup *option1Group;

    form::Behaviour behaviour { *this };
};
