#include "qt/frame.h"

#include <QPainter>
#include <qdrawutil.h>

namespace
{

// The caption's distance from the frame's left edge, and the gap it leaves in the line on
// either side, in pixels.
constexpr int CaptionIndent = 6;
constexpr int CaptionGap = 2;

} // namespace

void Frame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    const QRect caption(
        CaptionIndent, 0, metrics.horizontalAdvance(title()) + 2 * CaptionGap, metrics.height());

    // An etched line around the frame, its top through the middle of the caption. Where the
    // palette's light and dark shades are the window's own colour (high-contrast schemes), the
    // etching would vanish: the line is drawn in the text colour instead.
    const QRect line = rect().adjusted(0, caption.center().y(), 0, 0);
    const QPalette &colours = palette();
    const QColor window = colours.color(backgroundRole());
    if (colours.color(QPalette::Light) == window && colours.color(QPalette::Dark) == window) {
        painter.setPen(colours.color(foregroundRole()));
        painter.drawRect(line.adjusted(0, 0, -1, -1));
    } else {
        qDrawShadeRect(&painter, line, colours, true);
    }
    painter.fillRect(caption, palette().brush(backgroundRole()));
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(caption, Qt::AlignCenter, title());
}
