/*
 * Holds back every toolkit message while holdBack is installed, and ends the program at the first
 * fatal one with a single sentence. watchForNoDisplay goes before the display opens, displayOpened
 * after: it restores the earlier handler and replays the held messages in order, with their type
 * and category kept.
 */
#include "qt/no_display.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace
{

struct HeldMessage {
    QtMsgType type;
    QString category;
    QString text;
};

QtMessageHandler previousHandler = nullptr;
QList<HeldMessage> held;

void holdBack(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg) {
        std::fputs("koyomimaru needs a desktop to show its window on, and it could not open one "
                   "(neither DISPLAY nor WAYLAND_DISPLAY names a display it can reach).\n",
            stderr);
        // _Exit runs no exit handlers or destructors.
        std::_Exit(EXIT_FAILURE);
    }
    held.append({ type, QString::fromUtf8(context.category), text });
}

} // namespace

void watchForNoDisplay()
{
    previousHandler = qInstallMessageHandler(holdBack);
}

void displayOpened()
{
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage &message : std::as_const(held)) {
        const QByteArray category = message.category.toUtf8();
        const QMessageLogContext context(nullptr, 0, nullptr, category.constData());
        qt_message_output(message.type, context, message.text);
    }
    held.clear();
}
