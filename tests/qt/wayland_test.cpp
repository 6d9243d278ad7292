// Form1 on a Wayland compositor (started by wayland_test.sh): a request to maximize it, as the
// title bar that the toolkit draws there sends it, leaves the window as it is.
#include "qt/form1.h"

#include <QSignalSpy>
#include <QTest>
#include <QWindow>

class WaylandTest : public QObject
{
    Q_OBJECT

private slots:
    void maximizingLeavesTheWindowAsItIs();
};

void WaylandTest::maximizingLeavesTheWindowAsItIs()
{
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QWindow *window = form.windowHandle();
    QSignalSpy states(window, &QWindow::windowStateChanged);

    // What the title bar's maximize button does.
    window->setWindowStates(Qt::WindowMaximized);

    // The compositor maximizes the window; the window asks to be as it was.
    QTRY_VERIFY_WITH_TIMEOUT(std::ranges::any_of(states,
                                 [](const QList<QVariant> &arguments) {
                                     return arguments.constFirst().value<Qt::WindowState>()
                                         == Qt::WindowMaximized;
                                 }),
        10000);
    QTRY_VERIFY_WITH_TIMEOUT(!(window->windowStates() & Qt::WindowMaximized), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(form.size(), QSize(534, 284), 10000);
}

QTEST_MAIN(WaylandTest)
#include "wayland_test.moc"
