#include "qt/accessibility.h"

#include "qt/text_box.h"
#include "qt/text_box_accessible.h"

#include <QAccessibleWidget>

namespace
{

const QMetaObject *windowClass = nullptr;

QAccessibleInterface *accessibleInterface(const QString &className, QObject *object)
{
    if (className == QLatin1StringView(TextBox::staticMetaObject.className()))
        return new TextBoxAccessible(static_cast<TextBox *>(object));
    // A plain top-level widget would be a "filler" to a screen reader, not the program's window.
    if (windowClass && className == QLatin1StringView(windowClass->className()))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    return nullptr;
}

} // namespace

void installAccessibleInterfaces(const QMetaObject &window)
{
    windowClass = &window;
    static const bool installed = (QAccessible::installFactory(accessibleInterface), true);
    Q_UNUSED(installed);
}
