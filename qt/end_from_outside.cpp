/*
 * On Linux, SIGTERM, SIGINT and SIGHUP become a byte on a socket pair whose read end a
 * QSocketNotifier watches, so the window closes from the event loop rather than inside the
 * handler; an X11 destroy notice for the window exits the loop with status 0.
 */
#include "qt/end_from_outside.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QWidget>

#if defined(Q_OS_LINUX)

#include <xcb/xcb.h>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace
{

// A signal handler may do almost nothing: it writes a byte, which the event loop reads.
int signalPipe[2] = { -1, -1 };

void onSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(signalPipe[1], &byte, 1);
}

// The X server's word that the window is gone, whoever destroyed it.
class WindowDestroyedFilter : public QAbstractNativeEventFilter
{
public:
    explicit WindowDestroyedFilter(QWidget &window)
        : window(window)
    {
    }

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        // The top bit of response_type marks an event sent by another client, so it is masked off
        // before the type is compared.
        if ((event->response_type & 0x7f) == XCB_DESTROY_NOTIFY
            && reinterpret_cast<const xcb_destroy_notify_event_t *>(event)->window
                == window.winId())
            QCoreApplication::exit(0);
        return false;
    }

private:
    QWidget &window;
};

} // namespace

void closeWhenEndedFromOutside(QWidget &window)
{
    // If the socket pair cannot be made, no signal handler is installed and only the destroy
    // filter watches.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) == 0) {
        auto *notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &window);
        QObject::connect(notifier, &QSocketNotifier::activated, &window, [&window] {
            char byte;
            // The byte is drained so that the notifier does not keep firing for it.
            [[maybe_unused]] const auto read = ::read(signalPipe[0], &byte, 1);
            window.close();
        });
        struct sigaction action {
        };
        action.sa_handler = onSignal;
        sigemptyset(&action.sa_mask);
        // SA_RESTART lets a system call the signal interrupts resume instead of failing.
        action.sa_flags = SA_RESTART;
        for (const int signal : { SIGTERM, SIGINT, SIGHUP })
            sigaction(signal, &action, nullptr);
    }
    // The filter is static and outlives this call; it keeps the window given on the first call.
    static WindowDestroyedFilter filter(window);
    QCoreApplication::instance()->installNativeEventFilter(&filter);
}

#else

void closeWhenEndedFromOutside(QWidget &) { }

#endif
