#include "form/design.h"

#include "koyomimaru/version.h"

namespace form
{

std::string WindowTitle()
{
    return "年号相互変換ソフト 「暦丸 v" + std::string(koyomimaru::Version) + "」";
}

Rect PlaceOnClientArea(const Control &control)
{
    Rect place = control.place;
    if (control.frame) {
        const Rect &frame = Controls[*control.frame].place;
        place.left += frame.left;
        place.top += frame.top;
    }
    return place;
}

std::string AccessibleName(const Control &control)
{
    if (!control.accessibleName.empty())
        return std::string(control.accessibleName);
    // A result box has no caption: it is named by its frame, which says what the box is for,
    // and by its calendar.
    if (control.kind == Kind::TextBox && control.calendar && control.frame)
        return std::string(Controls[*control.frame].caption) + ' '
            + std::string(conversion::CalendarTable[*control.calendar].label);
    return std::string(control.caption);
}

} // namespace form
