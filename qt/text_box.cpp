// Every way text enters the box (typing, pasting from the keyboard, the context menu or the
// middle button, dropping, an input method, an assistive tool) ends in the same check of the
// whole text, a validator's, so one rule there covers them all.
#include "qt/text_box.h"

#include "form/text_rules.h"

#include <QMouseEvent>
#include <QValidator>

namespace
{

// Keeps only the first line of what was just inserted; the toolkit has already cut it to the
// box's limit. The box held no line break before, so any break belongs to the inserted text,
// which ends at the cursor: everything from the first break up to the cursor goes, the text
// after the cursor stays.
class FirstLineValidator : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString &input, int &pos) const override
    {
        const std::u16string_view text(
            QStringView(input).utf16(), static_cast<std::size_t>(input.size()));
        const auto cut = static_cast<int>(form::PastedLine(text).size());
        if (cut < input.size()) {
            const int resume = pos > cut ? pos : static_cast<int>(input.size());
            input.remove(cut, resume - cut);
            pos = cut;
        }
        return Acceptable;
    }
};

} // namespace

TextBox::TextBox(QWidget *parent)
    : QLineEdit(parent)
{
    setValidator(new FirstLineValidator(this));
}

// QLineEdit answers the input method's "enabled" query itself, from its read-only state alone,
// so without this the input method would stay on with Qt::WA_InputMethodEnabled switched off.
QVariant TextBox::inputMethodQuery(Qt::InputMethodQuery query) const
{
    if (query == Qt::ImEnabled && !testAttribute(Qt::WA_InputMethodEnabled))
        return false;
    return QLineEdit::inputMethodQuery(query);
}

QRect TextBox::characterRect(int offset) const
{
    // Measured from the caret, which the box keeps in view and places for the current scroll.
    const QFontMetrics metrics = fontMetrics();
    const QString shown = displayText();
    const QRect caret = cursorRect();
    const int x = caret.center().x() + metrics.horizontalAdvance(shown.left(offset))
        - metrics.horizontalAdvance(shown.left(cursorPosition()));
    return QRect(x, caret.top(), metrics.horizontalAdvance(shown.mid(offset, 1)), caret.height());
}

void TextBox::mouseReleaseEvent(QMouseEvent *event)
{
    QLineEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}
