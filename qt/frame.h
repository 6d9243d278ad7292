// A captioned frame whose caption sits on its top line, as on the platform the window's design
// comes from, so that a taller face moves neither caption nor line down onto the controls.
#pragma once

#include <QGroupBox>

class Frame : public QGroupBox
{
    Q_OBJECT

public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent *event) override;
};
