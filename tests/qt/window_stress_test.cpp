// Form1 under a long random session and under hostile input, on the offscreen platform.
#include "conversion/conversion.h"
#include "tests/qt/form1_test_base.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <random>

using namespace Qt::StringLiterals;

// Each slot gets the shared fixture's fresh window: shown, active, clock pinned and clipboard
// cleared.
class Form1StressTest : public Form1TestBase
{
    Q_OBJECT

private slots:
    void survivesALongRandomSession();
    void keepsNineCharactersOfAHugePaste();
    void copiesAHugeHandEditWhole();
    void readsOddCharactersInEveryPosition_data();
    void readsOddCharactersInEveryPosition();

private:
    int selectedOption() const;
    QStringList expectedResults() const;
};

int Form1StressTest::selectedOption() const
{
    // Gives the checked option's index, -1 when none is checked, and -2 once a second checked
    // option is found, so any value below 0 means the one-choice rule broke.
    int selected = -1;
    for (int i = 0; i < 5; ++i)
        if (option1(i)->isChecked())
            selected = selected == -1 ? i : -2;
    return selected;
}

// What the result boxes show for the current input, by the core; empty for unusable input.
QStringList Form1StressTest::expectedResults() const
{
    // The only caller has verified just before that exactly one option is checked, so the index
    // lies in 0 to 4 and the cast keeps it.
    const auto index = static_cast<std::uint8_t>(selectedOption());
    const auto years = conversion::ReadInput(text1()->text().toStdString(), index);
    // Unusable input yields no years. The empty list tells the caller to skip the comparison,
    // since such input leaves the last sentences in place.
    if (!years)
        return {};
    QStringList texts;
    for (const std::string &text : conversion::ResultTexts(
             conversion::CalendarTable[index].label, years->Seireki, years->Nendai))
        texts << QString::fromStdString(text);
    return texts;
}

void Form1StressTest::survivesALongRandomSession()
{
    // A fixed seed replays the same 10,000 events on every run, so a failure can be reproduced.
    std::mt19937 random(20261213);
    const auto pick = [&](int count) { return static_cast<int>(random() % count); };
    const QString keys = u"0123456789-+.eE a,"_s;
    const QStringList pastes = { u"1988"_s, u"-1e9"_s, u"1e999"_s, u" 12 "_s, u"1,868"_s,
        u"9999999999"_s, u"平成"_s, u"\t5"_s, QString() };

    int conversionsChecked = 0;
    for (int event = 0; event < 10'000; ++event) {
        const QString textBefore = text1()->text();
        const int optionBefore = selectedOption();
        // There are nine kinds of event. Cases 0 and 1 both type a key, so typing comes twice as
        // often as any other kind.
        switch (pick(9)) {
        case 0:
        case 1:
            QTest::keyClick(text1(), keys[pick(keys.size())].toLatin1());
            break;
        case 2:
            QTest::keyClick(text1(), Qt::Key_Backspace);
            break;
        case 3:
            paste(text1(), pastes[pick(pastes.size())]);
            break;
        case 4: {
            QRadioButton *option = option1(pick(5));
            QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
            break;
        }
        case 5:
            // Arrow keys move the choice from whichever option is checked now.
            option1(selectedOption())->setFocus();
            QTest::keyClick(option1(selectedOption()), pick(2) ? Qt::Key_Down : Qt::Key_Up);
            break;
        case 6:
            QTest::mouseClick(control(pick(2) ? u"Command1"_s : u"Command2"_s), Qt::LeftButton);
            break;
        case 7:
            QTest::mouseClick(text2(pick(5)), Qt::LeftButton);
            break;
        case 8:
            // Typing into a result box is a hand edit, which changes neither the year box nor the
            // option.
            QTest::keyClicks(text2(pick(5)), u"memo"_s);
            break;
        }
        // This holds even after pasting the ten digits of 9999999999.
        QVERIFY(text1()->text().size() <= 9);
        QVERIFY2(selectedOption() >= 0, "exactly one option is selected");
        // Whenever the input or the calendar changed and the input is usable, the boxes
        // show its conversion.
        const bool changed = text1()->text() != textBefore || selectedOption() != optionBefore;
        const QStringList expected = expectedResults();
        if (changed && !expected.isEmpty()) {
            QCOMPARE(results(), expected);
            ++conversionsChecked;
        }
        // Each event starts with focus back on the year box, whatever the previous one focused.
        text1()->setFocus();
    }

    // Guards against a mix of events that seldom yields a usable change, which would leave the
    // comparison above nearly unused.
    QVERIFY2(conversionsChecked > 1000, "the session converts often enough to be checked");

    // After the session, the window still converts: Heisei 0 is Western 1988.
    text1()->clear();
    QTest::mouseClick(option1(3), Qt::LeftButton, {}, QPoint(8, option1(3)->height() / 2));
    QTest::keyClicks(text1(), u"0"_s);
    QCOMPARE(text2(4)->text(), u"平成 0年は西暦 1988年です"_s);
}

void Form1StressTest::keepsNineCharactersOfAHugePaste()
{
    // Builds 1 << 20 = 1,048,576 digits repeating 0 to 9. Only the first nine, 012345678, are
    // kept, and the Heisei box writes them as the year 12345678.
    QString huge;
    for (int i = 0; huge.size() < 1 << 20; ++i)
        huge += QString::number(i % 10);
    paste(text1(), huge);
    QCOMPARE(text1()->text(), u"012345678"_s);
    QCOMPARE(text2(3)->text(), u"平成 12345678年は平成 12345678年です"_s);
}

void Form1StressTest::copiesAHugeHandEditWhole()
{
    // A result box takes all 1,048,576 characters. Copy all joins the five boxes with CR LF, and
    // with the other four empty the clipboard is two breaks, the text, then two breaks.
    const QString huge(1 << 20, u'字');
    paste(text2(2), huge);
    QCOMPARE(text2(2)->text().size(), huge.size());
    QTest::mouseClick(control(u"Command2"_s), Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), u"\r\n\r\n"_s + huge + u"\r\n\r\n"_s);
}

void Form1StressTest::readsOddCharactersInEveryPosition_data()
{
    QTest::addColumn<QString>("input");
    // What the box keeps of it: a line break ends what a text box takes.
    QTest::addColumn<QString>("kept");
    // The year in the Heisei sentence as written there, or empty when the input is unusable.
    QTest::addColumn<QString>("heiseiYear");

    // Each character stands before, inside and after "12"; the expected outcome is given for
    // the three places in turn.
    struct Row {
        const char *name;
        QString character;
        // Each field is the Heisei year expected with the character before, inside or after 12. An
        // empty string marks unusable input.
        const char *before, *inside, *after;
        // Set for characters at which the year box cuts the text.
        bool breaksLine = false;
    };
    const Row rows[] = {
        { "digit", u"5"_s, " 512", " 152", " 125" },
        { "minus", u"-"_s, "-12", "", "" },
        { "plus", u"+"_s, " 12", "", "" },
        { "point", u"."_s, " 0", " 1", " 12" },
        { "exponent", u"e"_s, "", " 100", "" },
        { "blank", u" "_s, " 12", "", " 12" },
        { "tab", u"\t"_s, "", "", "" },
        { "line feed", u"\n"_s, "", " 1", " 12", true },
        { "carriage return", u"\r"_s, "", " 1", " 12", true },
        { "NUL", QString(QChar(0)), "", "", "" },
        { "escape", QString(QChar(0x1b)), "", "", "" },
        { "lone high surrogate", QString(QChar(0xd800)), "", "", "" },
        { "lone low surrogate", QString(QChar(0xdc00)), "", "", "" },
        { "full-width digit", u"１"_s, "", "", "" },
        { "ideographic space", u"\u3000"_s, "", "", "" },
        { "letter", u"a"_s, "", "", "" },
        { "comma", u","_s, "", "", "" },
    };
    for (const Row &row : rows) {
        const auto add = [&](const char *place, const QString &input, const char *heiseiYear) {
            // For a line break, the box keeps what precedes its first occurrence. So 1, LF, 2
            // keeps 1, read as Heisei 1, while LF, 12 keeps nothing and gives no year.
            const QString kept = row.breaksLine ? input.section(row.character, 0, 0) : input;
            QTest::addRow("%s %s", row.name, place) << input << kept << heiseiYear;
        };
        // Makes three rows per character, named like "minus before", "minus inside" and "minus
        // after".
        add("before", row.character + u"12"_s, row.before);
        add("inside", u"1"_s + row.character + u"2"_s, row.inside);
        add("after", u"12"_s + row.character, row.after);
    }
}

void Form1StressTest::readsOddCharactersInEveryPosition()
{
    QFETCH(QString, input);
    QFETCH(QString, kept);
    QFETCH(QString, heiseiYear);
    // A usable 7 first gives known sentences, which any unusable input must leave standing.
    text1()->setText(u"7"_s);
    const QStringList before = results();
    text1()->setText(input);
    QCOMPARE(text1()->text(), kept);
    // Otherwise the Heisei box shows the year with the blank or minus sign the table gives. For
    // example, 1.2 gives " 1", 1e2 gives " 100", and -12 gives "-12".
    if (heiseiYear.isEmpty())
        QCOMPARE(results(), before);
    else
        QCOMPARE(text2(3)->text(), u"平成%1年は平成%1年です"_s.arg(heiseiYear));
}

QTEST_MAIN(Form1StressTest)
#include "window_stress_test.moc"
