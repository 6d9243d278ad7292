// Typing with a real input method, IBus with Mozc in hiragana mode, through the X server's
// keyboard: the year box takes the digits as they are typed, while a result box still composes
// kanji. Started by input_method_test.sh, which runs the input method.
#include "tests/qt/form1_test_base.h"

#include "conversion/conversion.h"

#include <QProcess>

using namespace Qt::StringLiterals;

class InputMethodTest : public Form1TestBase
{
    Q_OBJECT

private slots:
    void yearBoxTakesDigitsAsTyped();

private:
    void pressKeys(const QStringList &keys);
    void composeNihonIn(int index);
};

namespace
{

// The sentences for a year typed while the calendar of the window's start is selected.
QStringList sentencesAtStart(const QString &year)
{
    const auto index = form::StartCalendar;
    const auto years = conversion::ReadInput(year.toStdString(), index);
    QStringList sentences;
    for (const std::string &text : conversion::ResultTexts(
             conversion::CalendarTable[index].label, years->Seireki, years->Nendai))
        sentences << QString::fromStdString(text);
    return sentences;
}

constexpr int KeyTimeoutMs = 10000;

} // namespace

// Through the X server's test extension, as a keyboard would, to the focused window.
void InputMethodTest::pressKeys(const QStringList &keys)
{
    QProcess xdotool;
    xdotool.start(u"xdotool"_s, QStringList { u"key"_s, u"--delay"_s, u"50"_s } + keys);
    QVERIFY2(xdotool.waitForFinished(KeyTimeoutMs), "xdotool did not finish");
    QCOMPARE(xdotool.exitCode(), 0);
}

// Shows that the input method is on for the window: にほん, converted and committed, is 日本.
void InputMethodTest::composeNihonIn(int index)
{
    text2(index)->setFocus();
    pressKeys({ u"n"_s, u"i"_s, u"h"_s, u"o"_s, u"n"_s, u"space"_s, u"Return"_s });
    QTRY_VERIFY2_WITH_TIMEOUT(
        text2(index)->text().contains(u"日本"_s), qPrintable(text2(index)->text()), KeyTimeoutMs);
}

void InputMethodTest::yearBoxTakesDigitsAsTyped()
{
    composeNihonIn(0);

    text1()->setFocus();
    QString typed;
    for (const QChar digit : u"1989"_s) {
        pressKeys({ QString(digit) });
        if (QTest::currentTestFailed())
            return;
        typed += digit;
        QTRY_COMPARE_WITH_TIMEOUT(text1()->text(), typed, KeyTimeoutMs);
        QCOMPARE(results(), sentencesAtStart(typed));
    }

    composeNihonIn(4);
}

QTEST_MAIN(InputMethodTest)
#include "input_method_test.moc"
