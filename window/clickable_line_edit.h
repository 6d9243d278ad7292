// A single-line text box that reports a click when the button is released over it, as a click
// completes; the press has already placed the caret and cleared any selection by then.
#pragma once

#include <QLineEdit>
#include <QMouseEvent>

class ClickableLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        QLineEdit::mouseReleaseEvent(event);
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            emit clicked();
    }
};
