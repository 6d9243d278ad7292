// Form1, the program's one window.
//
// The user types a year into Text1 and picks its calendar with Option1(0..4). Every change of
// either runs the conversion step: conversion::ReadInput turns the text and the selected
// calendar (Nengo) into a Western year (Seireki) and an entered year (Nendai), and Henkan writes
// the five sentences of conversion::ResultTexts into Text2(0..4). Input that cannot be used
// changes nothing. Command1 fills in the current Western year; Command2 puts the five result
// boxes on the clipboard as conversion::JoinResults joins them; a click into a result box
// selects its sentence.
//
// The names Form1, Frame1, Text1, Option1, Command1, Frame2, Text2, Command2, Line1..Line3,
// Form_Load, Text1_Change, Option1_Click, Command1_Click, Command2_Click, Text2_Click, Henkan,
// Nengo, Seireki and Nendai are the program's own, from its design; keep them as they are.
#pragma once

#include <QWidget>

#include <array>
#include <cstdint>

class QButtonGroup;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class Form1 : public QWidget
{
    Q_OBJECT

public:
    explicit Form1(QWidget *parent = nullptr);

    // Where the current-year button takes the year from: the local date's year unless replaced,
    // as tests do to pin it.
    using Clock = int (*)();
    void setClock(Clock clock) { currentYear = clock; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void Form_Load();
    void Text1_Change();
    void Option1_Click(std::int16_t Index);
    void Command1_Click();
    void Command2_Click();
    void Text2_Click(std::int16_t Index);

    void makeTabStop(QRadioButton *selected);
    void convertInput();
    void Henkan(std::int32_t Seireki, std::int32_t Nendai);

    QGroupBox *Frame1;
    QLineEdit *Text1;
    std::array<QRadioButton *, 5> Option1;
    QButtonGroup *option1Group;
    QPushButton *Command1;
    QGroupBox *Frame2;
    std::array<QLineEdit *, 5> Text2;
    QPushButton *Command2;

    std::uint8_t Nengo = 0; // the selected calendar's index, chosen by Form_Load
    Clock currentYear;
};
