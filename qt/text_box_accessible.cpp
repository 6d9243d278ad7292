/*
 * Answers an assistive tool's questions about a TextBox straight from the box, keeping no state of
 * its own: every call reads the box's text, caret and selection afresh, with offsets counting
 * UTF-16 units of its text. pieceAt splits the text into characters, words or sentences with
 * QTextBoundaryFinder, then joins runs of one Japanese script, and textAtOffset, textBeforeOffset
 * and textAfterOffset are all built on it. Every edit goes through replaceText.
 */
#include "qt/text_box_accessible.h"

#include "qt/text_box.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <optional>

namespace
{

// Whether two neighbours belong to one word of Japanese: the boundary finder, which has no
// dictionary, makes every kanji and kana a word of its own; a run of kanji (明治), of hiragana
// (です) or of katakana is read as one word instead.
bool sameJapaneseWord(QChar before, QChar after)
{
    // E.g. in 明治です, 明 and 治 are both Han and join, while 治 and で differ in script and stay apart.
    const QChar::Script script = before.script();
    return script == after.script()
        && (script == QChar::Script_Han || script == QChar::Script_Hiragana
            || script == QChar::Script_Katakana);
}

} // namespace

TextBoxAccessible::TextBoxAccessible(TextBox *box)
    : QAccessibleWidget(box, QAccessible::EditableText)
{
}

TextBox *TextBoxAccessible::box() const
{
    return static_cast<TextBox *>(widget());
}

void *TextBoxAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // Both interfaces are this object itself, so a tool asking for them reaches the overrides
    // below.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State TextBoxAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    // Read from the box at each query, so switching it to read-only stops it being offered for
    // editing.
    state.readOnly = box()->isReadOnly();
    state.editable = !box()->isReadOnly();
    state.selectableText = true;
    return state;
}

QString TextBoxAccessible::text(QAccessible::Text type) const
{
    // The Value is the box's contents; other text types, such as its name, come from the widget.
    if (type == QAccessible::Value)
        return box()->text();
    return QAccessibleWidget::text(type);
}

void TextBoxAccessible::setText(QAccessible::Text type, const QString &text)
{
    if (type == QAccessible::Value)
        box()->setText(text);
    else
        QAccessibleWidget::setText(type, text);
}

void TextBoxAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    // The box has at most one selection, so any other index, or no selection, reports the empty
    // range 0..0.
    if (selectionIndex == 0 && box()->hasSelectedText()) {
        *startOffset = box()->selectionStart();
        *endOffset = box()->selectionEnd();
    }
}

int TextBoxAccessible::selectionCount() const
{
    return box()->hasSelectedText() ? 1 : 0;
}

void TextBoxAccessible::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void TextBoxAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        box()->deselect();
}

void TextBoxAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    // The range [start, end) becomes the box's start and length.
    if (selectionIndex == 0)
        box()->setSelection(startOffset, endOffset - startOffset);
}

int TextBoxAccessible::cursorPosition() const
{
    return box()->cursorPosition();
}

void TextBoxAccessible::setCursorPosition(int position)
{
    box()->setCursorPosition(position);
}

QString TextBoxAccessible::text(int startOffset, int endOffset) const
{
    const QString text = box()->text();
    // Out-of-range offsets are pulled into the text, end no earlier than start: (3, 99) on a
    // five-character text gives 3..5, and (4, 2) gives an empty string.
    startOffset = std::clamp(startOffset, 0, static_cast<int>(text.size()));
    endOffset = std::clamp(endOffset, startOffset, static_cast<int>(text.size()));
    return text.mid(startOffset, endOffset - startOffset);
}

std::pair<int, int> TextBoxAccessible::pieceAt(
    int offset, QAccessible::TextBoundaryType boundaryType) const
{
    const QString text = box()->text();
    const int length = static_cast<int>(text.size());
    std::optional<QTextBoundaryFinder::BoundaryType> finderType;
    switch (boundaryType) {
    case QAccessible::CharBoundary:
        finderType = QTextBoundaryFinder::Grapheme;
        break;
    case QAccessible::WordBoundary:
        finderType = QTextBoundaryFinder::Word;
        break;
    case QAccessible::SentenceBoundary:
        finderType = QTextBoundaryFinder::Sentence;
        break;
    case QAccessible::LineBoundary:
    case QAccessible::ParagraphBoundary:
    case QAccessible::NoBoundary:
        break;
    }
    // One line: a line, a paragraph and the whole text are the same piece.
    if (!finderType)
        return { 0, length };

    // An offset of -2 stands for the caret's, as in the toolkit's own interfaces.
    offset = std::clamp(offset == -2 ? cursorPosition() : offset, 0, length);
    if (offset == length) {
        // After the last character there is no character; the word or sentence there is the
        // last one, the one a reader at the end of the text has just passed.
        if (boundaryType == QAccessible::CharBoundary || length == 0)
            return { length, length };
        // E.g. for words in "ab cd", offset 5 becomes 4, inside "cd", and the piece found is 3..5.
        --offset;
    }
    QTextBoundaryFinder finder(*finderType, text);
    finder.setPosition(offset);
    // At a boundary the piece starts at offset; otherwise it starts at the boundary before it.
    int start = finder.isAtBoundary() ? offset : static_cast<int>(finder.toPreviousBoundary());
    finder.setPosition(offset);
    int end = static_cast<int>(finder.toNextBoundary());
    // E.g. 明治です at offset 1: the finder gives 1..2, the first loop widens it to 0..2 since 明 and 治
    // are both Han, and the second loop stops between 治 and で.
    if (boundaryType == QAccessible::WordBoundary) {
        // Every step moves on by at least one character, so both loops end.
        while (start > 0 && sameJapaneseWord(text[start - 1], text[start])) {
            finder.setPosition(start);
            start = static_cast<int>(finder.toPreviousBoundary());
        }
        // end lies past offset, so it is at least 1, and text[end - 1] lies inside the text.
        while (end < length && sameJapaneseWord(text[end - 1], text[end])) {
            finder.setPosition(end);
            end = static_cast<int>(finder.toNextBoundary());
        }
    }
    return { start, end };
}

QString TextBoxAccessible::piece(std::pair<int, int> range, int *startOffset, int *endOffset) const
{
    *startOffset = range.first;
    *endOffset = range.second;
    return text(range.first, range.second);
}

QString TextBoxAccessible::textAtOffset(
    int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset, int *endOffset) const
{
    return piece(pieceAt(offset, boundaryType), startOffset, endOffset);
}

QString TextBoxAccessible::textBeforeOffset(
    int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset, int *endOffset) const
{
    // The piece before is the one holding the character just before this piece's start; where this
    // piece starts at 0 it is the empty 0..0, so a line never has one.
    const int start = pieceAt(offset, boundaryType).first;
    if (start == 0)
        return piece({ 0, 0 }, startOffset, endOffset);
    return piece(pieceAt(start - 1, boundaryType), startOffset, endOffset);
}

QString TextBoxAccessible::textAfterOffset(
    int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset, int *endOffset) const
{
    const int length = characterCount();
    // The piece after starts where this one ends: for words in "ab cd" at offset 0, the piece 0..2
    // ends at 2, so the space 2..3 is returned; past the last piece, the empty one at the end.
    const int end = pieceAt(offset, boundaryType).second;
    if (end >= length)
        return piece({ length, length }, startOffset, endOffset);
    return piece(pieceAt(end, boundaryType), startOffset, endOffset);
}

int TextBoxAccessible::characterCount() const
{
    return static_cast<int>(box()->text().size());
}

QRect TextBoxAccessible::characterRect(int offset) const
{
    // The box measures in its own coordinates and tools in the screen's, so the rectangle is
    // shifted by the box's top-left on screen.
    return box()->characterRect(offset).translated(box()->mapToGlobal(QPoint(0, 0)));
}

int TextBoxAccessible::offsetAtPoint(const QPoint &point) const
{
    const QPoint inside = box()->mapFromGlobal(point);
    if (!box()->rect().contains(inside))
        return -1;
    return box()->cursorPositionAt(inside);
}

void TextBoxAccessible::scrollToSubstring(int startIndex, int /*endIndex*/)
{
    box()->setCursorPosition(startIndex);
}

// The box draws its whole text in one face and colour: one run of attributes, the toolkit's
// defaults, covering all of it.
QString TextBoxAccessible::attributes(int /*offset*/, int *startOffset, int *endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return QString();
}

void TextBoxAccessible::deleteText(int startOffset, int endOffset)
{
    replaceText(startOffset, endOffset, QString());
}

void TextBoxAccessible::insertText(int offset, const QString &text)
{
    replaceText(offset, offset, text);
}

void TextBoxAccessible::replaceText(int startOffset, int endOffset, const QString &text)
{
    const int length = characterCount();
    // Clamped as in text(int, int), so no offset reaches past the text.
    startOffset = std::clamp(startOffset, 0, length);
    endOffset = std::clamp(endOffset, startOffset, length);
    // setText swaps in the whole new text, which clears the selection and the undo history and
    // puts the caret at the end.
    box()->setText(box()->text().replace(startOffset, endOffset - startOffset, text));
}
