// Form1 on a Wayland compositor (started by wayland_test.sh): a request to maximize it, as the
// title bar that the toolkit draws there sends it, or to make it fullscreen, as a compositor's
// command does, leaves the window as it is.
#include "qt/form1.h"

#include <QSignalSpy>
#include <QTest>
#include <QWindow>

class WaylandTest : public QObject
{
    Q_OBJECT

private slots:
    void maximizingLeavesTheWindowAsItIs_data();
    void maximizingLeavesTheWindowAsItIs();
};

void WaylandTest::maximizingLeavesTheWindowAsItIs_data()
{
    QTest::addColumn<Qt::WindowState>("state");

    QTest::newRow("maximized") << Qt::WindowMaximized; // the title bar's button
    QTest::newRow("fullscreen") << Qt::WindowFullScreen; // a compositor's command
}

void WaylandTest::maximizingLeavesTheWindowAsItIs()
{
    QFETCH(Qt::WindowState, state);
    Form1 form1;
    form1.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form1));
    QWindow *window = form1.windowHandle();
    QSignalSpy states(window, &QWindow::windowStateChanged);

    window->setWindowStates(state);

    // The compositor applies the state; the window asks to be as it was.
    QTRY_VERIFY_WITH_TIMEOUT(std::ranges::any_of(states,
                                 [state](const QList<QVariant> &arguments) {
                                     return arguments.constFirst().value<Qt::WindowState>()
                                         == state;
                                 }),
        10000);
    QTRY_VERIFY_WITH_TIMEOUT(!(window->windowStates() & state), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(form1.size(), QSize(534, 284), 10000);
}

QTEST_MAIN(WaylandTest)
#include "wayland_test.moc"
