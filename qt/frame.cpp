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

    // An etched line around the frame, its top through the middle of the caption.
    qDrawShadeRect(&painter, rect().adjusted(0, caption.center().y(), 0, 0), palette(), true);
    painter.fillRect(caption, palette().brush(backgroundRole()));
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(caption, Qt::AlignCenter, title());
}
