// A single-line text box that behaves as on the desktop's home platform: it never holds a line
// break, it reports a click, and switching its input method off really switches it off.
#pragma once

#include <QLineEdit>

class TextBox : public QLineEdit
{
    Q_OBJECT

public:
    explicit TextBox(QWidget *parent = nullptr);

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

    // Where the character at offset is drawn, in the box's coordinates, as the text is scrolled
    // now; measured from the caret, so to within a pixel.
    QRect characterRect(int offset) const;

signals:
    // The left button was released over the box, as a click completes; the press has already
    // placed the caret and cleared any selection by then.
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};
