// Form1 driven through real key and mouse events on the offscreen platform.
#include "tests/qt/form1_test_base.h"

#include "koyomimaru/version.h"
#include "qt/qt_translations.h"
#include "resources/icon.h"

#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QFile>
#include <QFontDatabase>
#include <QGroupBox>
#include <QImageReader>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

// Drives the form through real key, mouse, drag and clipboard events and checks what a user would
// see, hear from a screen reader or get on the clipboard. Qt Test runs each private slot as a
// test, and a slot ending in _data supplies the rows that the test of the same name fetches. The
// tests reach the form through helpers such as text1, text2, option1, control, results, type,
// paste and clickOption, and through the form1 member. perform turns one scenarios::Step into
// events, so replaysTheScenarios can play a whole scenario from the shared table and then compare
// the year, the selected calendar, the results, the clipboard and the selection.
class Form1Test : public Form1TestBase
{
    Q_OBJECT

private slots:
    void opensEmptyWithHeiseiSelected();
    void placesEveryControl_data();
    void placesEveryControl();
    void isAFixedSizeWindowWithoutMaximize();
    void usesTheJapaneseFaceAtTheDesignedSizes_data();
    void usesTheJapaneseFaceAtTheDesignedSizes();
    void keepsEveryTextInsideItsControl();
    void keepsEveryFramesCaptionAndLineOffItsControls();
    void drawsTheFrameLineInEveryPalette_data();
    void drawsTheFrameLineInEveryPalette();
    void drawsTheIconPixelByPixelAtAnyDensity();
    void givesTheProgramFileTheWindowIcon();
    void tabsThroughTheControlsInOrder();
    void namesEveryControlForScreenReaders_data();
    void namesEveryControlForScreenReaders();
    void givesScreenReadersThePiecesOfAText_data();
    void givesScreenReadersThePiecesOfAText();
    void arrowKeysChooseTheCalendar();
    void onlyTheResultBoxesTakeTheInputMethod();
    void showsTheToolkitsTextsInTheUsersLanguage();

    void replaysTheScenarios_data();
    void replaysTheScenarios();
    void currentYearConvertsTwiceAndEndsInWestern();
    void takesOnlyTheFirstLineOfAPasteOrADrop_data();
    void takesOnlyTheFirstLineOfAPasteOrADrop();
    void showsTheStartOfALongSentence();
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();

private:
    // Turns one scenario step into the key, mouse and clipboard events a user would cause on the
    // year box, an option, a command button or a result box.
    void perform(const scenarios::Step &step);
};

namespace
{

// The five results for year 0 with Heisei selected, in option order. Heisei 0 is Western 1988
// (Heisei 1 being 1989), so Meiji is 1988 − 1867 = 121, Taisho 1988 − 1911 = 77 and Showa 1988 −
// 1925 = 63.
const QStringList HeiseiZero = {
    u"平成 0年は明治 121年です"_s,
    u"平成 0年は大正 77年です"_s,
    u"平成 0年は昭和 63年です"_s,
    u"平成 0年は平成 0年です"_s,
    u"平成 0年は西暦 1988年です"_s,
};

// Five empty strings, what results() holds before anything is typed.
const QStringList NoResults(5);

// QString::fromStdString reads the bytes as UTF-8, so the scenario table's std::string texts
// compare directly with widget texts.
QString fromUtf8(const std::string &text)
{
    return QString::fromStdString(text);
}

// Converts each std::string of any range a range-for accepts, keeping the order, for comparison
// with QStringList values.
template <typename Texts> QStringList fromUtf8Each(const Texts &texts)
{
    QStringList list;
    for (const std::string &text : texts)
        list << fromUtf8(text);
    return list;
}

} // namespace

// A scenario's step with the events a user gives: keys, clicks, the keyboard's paste.
void Form1Test::perform(const scenarios::Step &step)
{
    using scenarios::Step;
    // Read once as UTF-8, though only Type, Paste and EditResult use it.
    const QString text = fromUtf8(step.text);
    // Looked up for every step kind, though only ClickResult and EditResult use the result box.
    QLineEdit *result = text2(step.index);
    // Clicks at the widget's centre, so the press lands inside it whatever its size.
    const auto clickInto = [](QWidget *widget) {
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    };
    switch (step.kind) {
    case Step::Type:
        QTest::keyClicks(text1(), text);
        break;
    case Step::Home:
        QTest::keyClick(text1(), Qt::Key_Home);
        break;
    case Step::Backspace:
        QTest::keyClick(text1(), Qt::Key_Backspace);
        break;
    case Step::Clear:
        // Select-all followed by Delete empties the box through the keyboard, so the change
        // reaches the form as an edit.
        QTest::keySequence(text1(), QKeySequence::SelectAll);
        QTest::keyClick(text1(), Qt::Key_Delete);
        break;
    case Step::Paste: {
        // The clipboard's text is kept and put back after the paste, so the clipboard compared at
        // the end of a scenario is not the pasted text.
        const QString held = QGuiApplication::clipboard()->text();
        // Selecting all first makes the paste replace the whole year instead of inserting at the
        // caret.
        QTest::keySequence(text1(), QKeySequence::SelectAll);
        paste(text1(), text);
        QGuiApplication::clipboard()->setText(held);
        break;
    }
    case Step::ClickOption:
        clickOption(step.index);
        break;
    case Step::PressCommand1:
        clickInto(control(form::row::Command1));
        break;
    case Step::PressCommand2:
        clickInto(control(form::row::Command2));
        break;
    case Step::ClickResult:
        clickInto(result);
        break;
    case Step::EditResult:
        // A click selects the sentence, and the text typed replaces it.
        clickInto(result);
        QTest::keyClicks(result, text);
        break;
    }
}

void Form1Test::opensEmptyWithHeiseiSelected()
{
    // The title carries koyomimaru::Version in place of %1.
    QCOMPARE(form1->windowTitle(),
        u"年号相互変換ソフト 「暦丸 v%1」"_s.arg(QLatin1StringView(koyomimaru::Version)));
    QCOMPARE(text1()->text(), QString());
    QCOMPARE(results(), NoResults);
    QCOMPARE(QApplication::focusWidget(), text1());
    const QStringList labels = { u"明治"_s, u"大正"_s, u"昭和"_s, u"平成"_s, u"西暦"_s };
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(option1(i)->text(), labels[i]);
        // Only index 3, Heisei, starts checked.
        QCOMPARE(option1(i)->isChecked(), i == 3);
    }
    QCOMPARE(control<QGroupBox>(u"Frame1"_s)->title(), u"年の指定ボックス"_s);
    QCOMPARE(control<QGroupBox>(u"Frame2"_s)->title(), u"変換結果表示ボックス"_s);
    QCOMPARE(control<QPushButton>(u"Command1"_s)->text(), u"現在の年（西暦）"_s);
    QCOMPARE(control<QPushButton>(u"Command2"_s)->text(), u"全部コピー"_s);
}

void Form1Test::placesEveryControl_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("pixels");

    // relative to the window
    QTest::newRow("Frame1") << u"Frame1"_s << QRect(8, 8, 161, 233);
    QTest::newRow("Frame2") << u"Frame2"_s << QRect(224, 8, 305, 233);
    // relative to Frame1
    QTest::newRow("Text1") << u"Text1"_s << QRect(8, 24, 145, 28);
    QTest::newRow("Option1(0)") << u"Option1(0)"_s << QRect(24, 64, 113, 25);
    QTest::newRow("Option1(1)") << u"Option1(1)"_s << QRect(24, 88, 113, 25);
    QTest::newRow("Option1(2)") << u"Option1(2)"_s << QRect(24, 112, 113, 25);
    QTest::newRow("Option1(3)") << u"Option1(3)"_s << QRect(24, 136, 113, 25);
    QTest::newRow("Option1(4)") << u"Option1(4)"_s << QRect(24, 160, 113, 25);
    QTest::newRow("Command1") << u"Command1"_s << QRect(8, 192, 145, 33);
    // relative to Frame2
    QTest::newRow("Text2(0)") << u"Text2(0)"_s << QRect(8, 24, 289, 25);
    QTest::newRow("Text2(1)") << u"Text2(1)"_s << QRect(8, 56, 289, 25);
    QTest::newRow("Text2(2)") << u"Text2(2)"_s << QRect(8, 88, 289, 25);
    QTest::newRow("Text2(3)") << u"Text2(3)"_s << QRect(8, 120, 289, 25);
    QTest::newRow("Text2(4)") << u"Text2(4)"_s << QRect(8, 152, 289, 25);
    QTest::newRow("Command2") << u"Command2"_s << QRect(88, 192, 153, 33);
}

void Form1Test::placesEveryControl()
{
    QFETCH(QString, name);
    QFETCH(QRect, pixels);
    // QWidget::geometry is relative to the parent, so frame rows are window coordinates and
    // control rows are coordinates inside their frame.
    QCOMPARE(control(name)->geometry(), pixels);
    QVERIFY(control(name)->isVisible());
}

void Form1Test::isAFixedSizeWindowWithoutMaximize()
{
    // Equal current, minimum and maximum sizes of 534 by 284 pin the window; the flags then keep
    // minimize and close but not maximize.
    QCOMPARE(form1->size(), QSize(534, 284));
    QCOMPARE(form1->minimumSize(), QSize(534, 284));
    QCOMPARE(form1->maximumSize(), QSize(534, 284));
    const Qt::WindowFlags flags = form1->windowFlags();
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
}

void Form1Test::usesTheJapaneseFaceAtTheDesignedSizes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<qreal>("points");

    // The year box is 14.25 points; the rows below sample the first and last option and result box
    // at 12 points.
    QTest::newRow("Text1") << u"Text1"_s << 14.25;
    for (const QString &name : { u"Frame1"_s, u"Option1(0)"_s, u"Option1(4)"_s, u"Command1"_s,
             u"Frame2"_s, u"Text2(0)"_s, u"Text2(4)"_s, u"Command2"_s })
        QTest::newRow(qPrintable(name)) << name << 12.0;
}

void Form1Test::usesTheJapaneseFaceAtTheDesignedSizes()
{
    QFETCH(QString, name);
    QFETCH(qreal, points);
    const QFont font = control(name)->font();
    QCOMPARE(font.pointSizeF(), points);
    QCOMPARE(font.weight(), QFont::Normal);
    QVERIFY(!font.italic() && !font.underline() && !font.strikeOut());
    // The face drawn is the first of the design's list that the font configuration of the test
    // run has, however that lists its names.
    const QString expected = qEnvironmentVariable("EXPECTED_FACE");
    // EXPECTED_FACE names the face the run must resolve to, and the font database has to have it
    // for the test to continue.
    QVERIFY2(QFontDatabase::hasFamily(expected), qPrintable(expected));
    // QFontInfo reports the face actually matched, so both sides give the resolved family even
    // when the requested names differ.
    QCOMPARE(QFontInfo(font).family(), QFontInfo(QFont(expected)).family());
}

void Form1Test::keepsEveryTextInsideItsControl()
{
    // Typing 0 fills the result boxes, so their sentences can be measured.
    type(u"0"_s);
    // A text fits when its advance plus the caller's margins is within the width and one line's
    // height is within the height; frame captions get 16 pixels of margin, edits 8.
    const auto fits = [](QWidget *control, const QString &text, int margins) {
        const QFontMetrics metrics = control->fontMetrics();
        return metrics.horizontalAdvance(text) + margins <= control->width()
            && metrics.height() <= control->height();
    };
    for (const QString &frame : { u"Frame1"_s, u"Frame2"_s })
        QVERIFY2(fits(control(frame), control<QGroupBox>(frame)->title(), 16), qPrintable(frame));
    for (const QString &button : { u"Command1"_s, u"Command2"_s })
        QVERIFY2(
            control(button)->sizeHint().width() <= control(button)->width(), qPrintable(button));
    for (int i = 0; i < 5; ++i) {
        QVERIFY(option1(i)->sizeHint().width() <= option1(i)->width());
        QVERIFY(option1(i)->fontMetrics().height() <= option1(i)->height());
        QVERIFY2(fits(text2(i), text2(i)->text(), 8), qPrintable(text2(i)->text()));
    }
    // -1.5e+308 must fit in the year box with the same 8-pixel margin.
    QVERIFY(fits(text1(), u"-1.5e+308"_s, 8));
}

void Form1Test::keepsEveryFramesCaptionAndLineOffItsControls()
{
    for (const QString &name : { u"Frame1"_s, u"Frame2"_s }) {
        // What the frame draws itself, without its controls, on a transparent ground.
        QWidget *frame = control(name);
        // The image is sized in device pixels and tagged with the same ratio, so render paints at
        // the screen's density while logical coordinates still map onto it.
        const qreal ratio = frame->devicePixelRatioF();
        QImage drawing(frame->size() * ratio, QImage::Format_ARGB32_Premultiplied);
        drawing.setDevicePixelRatio(ratio);
        drawing.fill(Qt::transparent);
        // Empty render flags leave out both the window background and the children, so only the
        // frame's own caption and line reach the transparent image.
        frame->render(&drawing, {}, {}, {});
        // Scales a logical rectangle to device pixels and reports whether any pixel in it has
        // non-zero alpha; at ratio 2, a control at (8, 24, 145, 28) is scanned over (16, 48, 290,
        // 56).
        const auto drawnIn = [&](const QRect &area) {
            const QRect pixels(area.topLeft() * ratio, area.size() * ratio);
            for (int y = pixels.top(); y <= pixels.bottom(); ++y)
                for (int x = pixels.left(); x <= pixels.right(); ++x)
                    if (qAlpha(drawing.pixel(x, y)) != 0)
                        return true;
            return false;
        };
        const QList<QWidget *> controls = frame->findChildren<QWidget *>();
        QVERIFY(!controls.isEmpty());
        // Starts at the frame's height and ends as the smallest child y, marking the band above
        // every control where the caption and line must be drawn.
        int top = frame->height();
        for (const QWidget *inside : controls) {
            QVERIFY2(!drawnIn(inside->geometry()), qPrintable(inside->objectName()));
            top = std::min(top, inside->y());
        }
        // The caption and the line are drawn, above the controls.
        QVERIFY(drawnIn(QRect(0, 0, frame->width(), top)));
    }
}

void Form1Test::drawsTheFrameLineInEveryPalette_data()
{
    QTest::addColumn<QPalette>("palette");

    QTest::newRow("the toolkit's own") << QApplication::palette();
    // Black and white, as high-contrast schemes are: light and dark are the window's colour.
    QPalette contrast(Qt::white, Qt::black);
    for (const auto role : { QPalette::Window, QPalette::Button, QPalette::Light,
             QPalette::Midlight, QPalette::Dark, QPalette::Mid, QPalette::Shadow })
        contrast.setColor(role, Qt::black);
    contrast.setColor(QPalette::WindowText, Qt::white);
    QTest::newRow("high contrast") << contrast;
}

void Form1Test::drawsTheFrameLineInEveryPalette()
{
    QFETCH(QPalette, palette);
    QWidget *frame = control(::form::row::Frame1);
    frame->setPalette(palette);
    // grab gives a device-pixel image; RGB32 drops alpha so pixels compare with the opaque window
    // colour.
    const QImage drawn = frame->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb ground = palette.color(QPalette::Window).rgb();
    // The frame's left edge, halfway down, and its bottom edge, halfway across, differ from
    // the ground there.
    const qreal ratio = drawn.devicePixelRatio();
    // Column 0, halfway down, is where the left edge is looked for.
    const int x = 0, y = static_cast<int>(drawn.height() / 2);
    QVERIFY2(drawn.pixel(x, y) != ground, "no line at the left edge");
    // The bottom row is moved up by ratio − 1 device pixels: at ratio 1 it is the last row, and at
    // ratio 2 with a 466-pixel-high image it is row 464.
    QVERIFY2(
        drawn.pixel(drawn.width() / 2, drawn.height() - 1 - static_cast<int>(ratio - 1)) != ground,
        "no line at the bottom edge");
}

void Form1Test::drawsTheIconPixelByPixelAtAnyDensity()
{
    const QIcon icon = form1->windowIcon();
    // The same icon at 32 logical pixels, once at density 1 and once at density 2, giving 32 and
    // 64 device pixels.
    const QImage picture = icon.pixmap(QSize(32, 32), 1.0).toImage();
    const QImage dense = icon.pixmap(QSize(32, 32), 2.0).toImage();
    QCOMPARE(picture.size(), QSize(32, 32));
    QCOMPARE(dense.size(), QSize(64, 64));
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            QCOMPARE(dense.pixel(x, y), picture.pixel(x / 2, y / 2));
}

void Form1Test::givesTheProgramFileTheWindowIcon()
{
    const auto drawn = [](int size) {
        // The argb data is wrapped without a copy, then copied, so the returned image owns its
        // pixels after picture is destroyed.
        const Picture picture = IconAt(size);
        return QImage(
            reinterpret_cast<const uchar *>(picture.argb.data()), size, size, QImage::Format_ARGB32)
            .copy();
    };
    // The window's icon at the title bar's, the panel's and the task switcher's sizes.
    for (const int size : { 16, 20, 22, 24, 32, 40, 48, 64 })
        QCOMPARE(form1->windowIcon()
                     .pixmap(QSize(size, size), 1.0)
                     .toImage()
                     .convertToFormat(QImage::Format_ARGB32),
            drawn(size));

    // The program file's icon at every size Windows asks for, the 32 first, which readers that
    // take one image take; and the icon theme's PNGs: each the icon drawn for its size.
    QFile file(QStringLiteral(KOYOMIMARU_ICONS "/koyomimaru.ico"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The reader reads from the open file, which the byte checks below reuse after rewinding.
    QImageReader ico(&file);
    QList<QImage> images;
    QList<int> sizes;
    // Reads every image in stored order and records each width.
    for (int i = 0; i < ico.imageCount(); ++i) {
        QVERIFY(ico.jumpToImage(i));
        images << ico.read();
        sizes << images.last().width();
    }
    // The 32-pixel entry is stored first, the rest follow in rising size up to 256.
    QCOMPARE(sizes, QList<int>({ 32, 16, 20, 24, 40, 48, 64, 256 }));
    for (const int size : { 16, 22, 24, 32, 48, 64, 128, 256 })
        images << QImage(QStringLiteral(KOYOMIMARU_ICONS "/%1/koyomimaru.png").arg(size));
    for (const QImage &image : std::as_const(images)) {
        QVERIFY2(!image.isNull() && image.width() == image.height(), "no square image");
        // Each image must match the icon freshly drawn at its own width.
        QCOMPARE(image.convertToFormat(QImage::Format_ARGB32), drawn(image.width()));
    }

    // The 256-pixel image is stored as PNG, not as a bitmap four times its size: its directory
    // entry (size written 0) points at PNG's signature.
    QVERIFY(file.seek(0));
    const QByteArray bytes = file.readAll();
    // Assembles length bytes starting at at as a little-endian number, the byte order of the ICO
    // header; the bytes 0x10 0x02 with length 2 give 0x0210.
    const auto word = [&](qsizetype at, int length) {
        quint32 value = 0;
        for (int i = length - 1; i >= 0; --i)
            value = value << 8 | static_cast<quint8>(bytes.at(at + i));
        return value;
    };
    // The directory follows a 6-byte header, each entry 16 bytes long; with eight images the last
    // entry starts at 6 + 16 × 7 = 118.
    const qsizetype last = 6 + 16 * (sizes.size() - 1);
    // An entry's first byte is the width, written 0 for 256.
    QCOMPARE(word(last, 1), 0u);
    // Bytes 12 to 15 of the entry hold the image's offset in the file, where the 8-byte PNG
    // signature must begin.
    QCOMPARE(bytes.mid(word(last + 12, 4), 8), QByteArray("\x89PNG\r\n\x1a\n"));
}

void Form1Test::tabsThroughTheControlsInOrder()
{
    // The options are one stop, entered at the selected one.
    const QStringList order = { u"Option1(3)"_s, u"Command1"_s, u"Text2(0)"_s, u"Text2(1)"_s,
        u"Text2(2)"_s, u"Text2(3)"_s, u"Text2(4)"_s, u"Command2"_s, u"Text1"_s };
    // Each Tab moves on from whatever has focus; the list ends at Text1, so the ninth press wraps
    // back to where focus started.
    for (const QString &name : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), name);
    }
    // With option 1 selected, Tab from the year box must now enter the group at option 1, and
    // Backtab must leave the group straight back to the year box.
    clickOption(1);
    text1()->setFocus();
    QTest::keyClick(text1(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), option1(1));
    QTest::keyClick(option1(1), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), text1());
}

void Form1Test::namesEveryControlForScreenReaders_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("spoken");
    QTest::addColumn<QAccessible::Role>("role");

    QTest::newRow("Frame1") << u"Frame1"_s << u"年の指定ボックス"_s << QAccessible::Grouping;
    QTest::newRow("Text1") << u"Text1"_s << u"年の指定"_s << QAccessible::EditableText;
    const QStringList labels = { u"明治"_s, u"大正"_s, u"昭和"_s, u"平成"_s, u"西暦"_s };
    for (int i = 0; i < 5; ++i)
        QTest::addRow("Option1(%d)", i)
            << u"Option1(%1)"_s.arg(i) << labels[i] << QAccessible::RadioButton;
    QTest::newRow("Command1") << u"Command1"_s << u"現在の年（西暦）"_s << QAccessible::Button;
    QTest::newRow("Frame2") << u"Frame2"_s << u"変換結果表示ボックス"_s << QAccessible::Grouping;
    for (int i = 0; i < 5; ++i)
        QTest::addRow("Text2(%d)", i)
            << u"Text2(%1)"_s.arg(i) << u"変換結果表示ボックス "_s + labels[i]
            << QAccessible::EditableText;
    QTest::newRow("Command2") << u"Command2"_s << u"全部コピー"_s << QAccessible::Button;
}

void Form1Test::namesEveryControlForScreenReaders()
{
    QFETCH(QString, name);
    QFETCH(QString, spoken);
    QFETCH(QAccessible::Role, role);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control(name));
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), spoken);
    QCOMPARE(accessible->role(), role);
}

void Form1Test::givesScreenReadersThePiecesOfAText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QAccessible::TextBoundaryType>("boundary");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QStringList>("beforeAtAfter");

    const QString sentence = u"平成 0年は明治 121年です"_s;
    const auto word = QAccessible::WordBoundary;
    // Words: runs of kanji, of kana, of digits, and blanks
    QTest::newRow("平成| at the start") << sentence << word << 0 << QStringList { "", "平成", " " };
    QTest::newRow("は| between kanji")
        << sentence << word << 5 << QStringList { "年", "は", "明治" };
    QTest::newRow("121| digits") << sentence << word << 10 << QStringList { " ", "121", "年" };
    QTest::newRow("です| at the end") << sentence << word << 15 << QStringList { "年", "です", "" };
    // A minus sign is a word of its own, ahead of the digits.
    QTest::newRow("-5: a sign first") << u"-5"_s << word << 0 << QStringList { "", "-", "5" };
    QTest::newRow("blank first") << u" 12"_s << word << 0 << QStringList { "", " ", "12" };
    // Empty text gives three empty pieces.
    QTest::newRow("empty") << QString() << word << 0 << QStringList { "", "", "" };
    // Characters, sentences, lines
    QTest::newRow("character at the end")
        << u"-5"_s << QAccessible::CharBoundary << 2 << QStringList { "5", "", "" };
    QTest::newRow("character 年") << sentence << QAccessible::CharBoundary << 4
                                  << QStringList { "0", "年", "は" };
    QTest::newRow("one sentence") << sentence << QAccessible::SentenceBoundary << 7
                                  << QStringList { "", sentence, "" };
    QTest::newRow("one line") << sentence << QAccessible::LineBoundary << 15
                              << QStringList { "", sentence, "" };
}

void Form1Test::givesScreenReadersThePiecesOfAText()
{
    QFETCH(QString, text);
    QFETCH(QAccessible::TextBoundaryType, boundary);
    QFETCH(int, offset);
    QFETCH(QStringList, beforeAtAfter);
    // The first result box is given the text directly, without any conversion.
    text2(0)->setText(text);
    QAccessibleTextInterface *reader
        = QAccessible::queryAccessibleInterface(text2(0))->textInterface();
    QVERIFY(reader);
    // Each call overwrites start and end, so after the three calls they hold the range of the
    // after-piece, which the last check uses.
    int start = -1;
    int end = -1;
    const QStringList pieces = { reader->textBeforeOffset(offset, boundary, &start, &end),
        reader->textAtOffset(offset, boundary, &start, &end),
        reader->textAfterOffset(offset, boundary, &start, &end) };
    QCOMPARE(pieces, beforeAtAfter);
    // The last piece's place in the text matches its text.
    QCOMPARE(text.mid(start, end - start), pieces.last());
}

void Form1Test::arrowKeysChooseTheCalendar()
{
    type(u"0"_s);
    QTest::keyClick(text1(), Qt::Key_Tab);
    // Down on the checked Heisei option selects Western, the next one; Western 0 stays Western 0.
    QTest::keyClick(option1(3), Qt::Key_Down);
    QVERIFY(option1(4)->isChecked());
    QCOMPARE(text2(4)->text(), u"西暦 0年は西暦 0年です"_s);
    QTest::keyClick(option1(4), Qt::Key_Up);
    // Two Ups go back through Heisei to Showa; Showa 1 was 1926, so Showa 0 is Western 1925.
    QTest::keyClick(option1(3), Qt::Key_Up);
    QVERIFY(option1(2)->isChecked());
    QCOMPARE(text2(4)->text(), u"昭和 0年は西暦 1925年です"_s);
}

void Form1Test::onlyTheResultBoxesTakeTheInputMethod()
{
    // What an input method asks the focused box before it composes anything.
    const auto takesInputMethod = [](QWidget *box) {
        QInputMethodQueryEvent query(Qt::ImEnabled);
        QCoreApplication::sendEvent(box, &query);
        // The box fills in the answer on the event; false means no composing happens in it.
        return query.value(Qt::ImEnabled).toBool();
    };
    QVERIFY(!takesInputMethod(text1()));
    for (int i = 0; i < 5; ++i)
        QVERIFY(takesInputMethod(text2(i)));
}

void Form1Test::showsTheToolkitsTextsInTheUsersLanguage()
{
    // Installs the toolkit's translations for the run's locale before the menu is built, so the
    // menu's texts come from them.
    installQtTranslations(*qApp);
    // The caller owns the menu createStandardContextMenu returns; unique_ptr deletes it when the
    // test ends.
    const std::unique_ptr<QMenu> menu(text1()->createStandardContextMenu());
    QStringList texts;
    for (const QAction *action : menu->actions())
        if (!action->isSeparator())
            texts << action->text().section(u'\t', 0, 0); // without its shortcut
    // The expected texts follow the run's locale: Japanese under a Japanese locale, the
    // untranslated English otherwise.
    const bool japanese = QLocale().language() == QLocale::Japanese;
    const QStringList expected = japanese
        ? QStringList { u"元に戻す(&U)"_s, u"やり直す(&R)"_s, u"切り取り(&T)"_s, u"コピー(&C)"_s,
              u"貼り付け(&P)"_s, u"削除"_s, u"すべてを選択"_s }
        : QStringList { u"&Undo"_s, u"&Redo"_s, u"Cu&t"_s, u"&Copy"_s, u"&Paste"_s, u"Delete"_s,
              u"Select All"_s };
    QCOMPARE(texts, expected);
}

void Form1Test::replaysTheScenarios_data()
{
    QTest::addColumn<std::size_t>("scenario");
    // Each scenario becomes a row named after it, carrying only its index into scenarios::All().
    for (std::size_t i = 0; i < scenarios::All().size(); ++i)
        QTest::newRow(scenarios::All()[i].name.c_str()) << i;
}

void Form1Test::replaysTheScenarios()
{
    QFETCH(std::size_t, scenario);
    const scenarios::Scenario &expected = scenarios::All()[scenario];
    // The clipboard is seeded with a known text, so a scenario that never copies must end with
    // that text.
    QGuiApplication::clipboard()->setText(fromUtf8(scenarios::ClipboardBefore));
    // Records every textChanged of the first result box while the steps run.
    QSignalSpy firstBox(text2(0), &QLineEdit::textChanged);

    for (const scenarios::Step &step : expected.steps)
        perform(step);

    QCOMPARE(text1()->text(), fromUtf8(expected.input));
    for (int i = 0; i < 5; ++i)
        QCOMPARE(option1(i)->isChecked(), i == expected.calendar);
    QCOMPARE(results(), fromUtf8Each(expected.results));
    QCOMPARE(QGuiApplication::clipboard()->text(), fromUtf8(expected.clipboard));
    for (int i = 0; i < 5; ++i) {
        if (expected.selection && expected.selection->box == i) {
            QCOMPARE(text2(i)->selectedText(), fromUtf8(expected.selection->text));
            // A non-empty selection must start at 0, the sentence's beginning; with none,
            // selectionStart reports -1.
            QCOMPARE(text2(i)->selectionStart(), text2(i)->hasSelectedText() ? 0 : -1);
        } else {
            QVERIFY2(!text2(i)->hasSelectedText(), qPrintable(text2(i)->objectName()));
        }
    }
    // An empty list of writes skips this check; it does not require that nothing was written.
    if (!expected.firstBoxWrites.empty()) {
        QStringList writes;
        for (const QList<QVariant> &signal : firstBox)
            writes << signal[0].toString();
        QCOMPARE(writes, fromUtf8Each(expected.firstBoxWrites));
    }
}

void Form1Test::currentYearConvertsTwiceAndEndsInWestern()
{
    QSignalSpy firstBox(text2(0), &QLineEdit::textChanged);
    QTest::mouseClick(control(u"Command1"_s), Qt::LeftButton);

    QCOMPARE(text1()->text(), u"2026"_s);
    QVERIFY(option1(4)->isChecked());
    // First converted as a Heisei year, then as the Western year.
    QCOMPARE(firstBox.size(), 2);
    QCOMPARE(firstBox[0][0].toString(), u"平成 2026年は明治 2147年です"_s);
    // Western 2026 gives Meiji 2026 − 1867 = 159, Taisho 2026 − 1911 = 115, Showa 2026 − 1925 =
    // 101 and Heisei 2026 − 1988 = 38.
    const QStringList western = {
        u"西暦 2026年は明治 159年です"_s,
        u"西暦 2026年は大正 115年です"_s,
        u"西暦 2026年は昭和 101年です"_s,
        u"西暦 2026年は平成 38年です"_s,
        u"西暦 2026年は西暦 2026年です"_s,
    };
    QCOMPARE(results(), western);
}

void Form1Test::takesOnlyTheFirstLineOfAPasteOrADrop_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("before"); // the box's text, the caret at its end, or at '|'
    QTest::addColumn<QString>("inserted");
    QTest::addColumn<QString>("after");

    // A year copied from a spreadsheet cell or a terminal line
    QTest::newRow("2019 LF -> 2019") << u"Text1"_s << u""_s << u"2019\n"_s << u"2019"_s;
    QTest::newRow("1989 CR LF 2000 -> 1989")
        << u"Text1"_s << u""_s << u"1989\r\n2000"_s << u"1989"_s;
    QTest::newRow("12 CR -> 12") << u"Text1"_s << u""_s << u"12\r"_s << u"12"_s;
    QTest::newRow("LF 2019 -> nothing") << u"Text1"_s << u""_s << u"\n2019"_s << u""_s;
    // The first line has eleven digits and the year box keeps nine of them.
    QTest::newRow("12345678901 LF -> nine characters")
        << u"Text1"_s << u""_s << u"12345678901\n"_s << u"123456789"_s;
    // The caret between 1 and 9 receives only the first line, 8, giving 189.
    QTest::newRow("into 1|9: 8 LF 7 -> 189") << u"Text1"_s << u"1|9"_s << u"8\n7"_s << u"189"_s;
    // Other breaks, and a result box
    QTest::newRow("paragraph separator")
        << u"Text2(1)"_s << u""_s << u"日本\u2029語"_s << u"日本"_s;
    QTest::newRow("line separator") << u"Text2(1)"_s << u""_s << u"日本\u2028語"_s << u"日本"_s;
    QTest::newRow("into a|b: x LF y -> axb") << u"Text2(1)"_s << u"a|b"_s << u"x\ny"_s << u"axb"_s;
    // A tab and blanks are not line breaks, so the whole text goes in after a.
    QTest::newRow("no break") << u"Text2(1)"_s << u"a"_s << u"\tb c"_s << u"a\tb c"_s;
}

void Form1Test::takesOnlyTheFirstLineOfAPasteOrADrop()
{
    QFETCH(QString, box);
    QFETCH(QString, before);
    QFETCH(QString, inserted);
    QFETCH(QString, after);
    auto *edit = control<QLineEdit>(box);
    const auto prepare = [&] {
        // The marker's index before removal is the caret's place in the stripped text, so 1|9
        // becomes 19 with the caret at 1; with no marker the caret goes to the end.
        const qsizetype caret = before.indexOf(u'|');
        edit->setText(QString(before).remove(u'|'));
        edit->setCursorPosition(caret < 0 ? edit->text().size() : caret);
    };

    prepare();
    paste(edit, inserted);
    QCOMPARE(edit->text(), after);

    // Dropped where the caret stands, from another program.
    prepare();
    QMimeData dropped;
    dropped.setText(inserted);
    // The drop point is the centre of the caret's rectangle, so the text lands where the caret
    // stands.
    const QPoint at = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    // The drag enter event comes first, as in a real drag, and then the drop.
    QDragEnterEvent enter(at, Qt::CopyAction, &dropped, Qt::LeftButton, {});
    QCoreApplication::sendEvent(edit, &enter);
    QDropEvent drop(at, Qt::CopyAction, &dropped, Qt::LeftButton, {});
    QCoreApplication::sendEvent(edit, &drop);
    QVERIFY(drop.isAccepted());
    QCOMPARE(edit->text(), after);

    // The year box is then usable; copy-all gives five lines whatever a result box was given.
    if (edit == text1() && !after.isEmpty())
        QCOMPARE(text2(3)->text(), u"平成 %1年は平成 %1年です"_s.arg(after));
    QTest::mouseClick(control(u"Command2"_s), Qt::LeftButton);
    // Copy-all joins the five results with CRLF, so the split must give five pieces even after a
    // result box took pasted text.
    QCOMPARE(QGuiApplication::clipboard()->text().split(u"\r\n"_s).size(), 5);
}

void Form1Test::showsTheStartOfALongSentence()
{
    // Nine digits make the first sentence wider than its box, which the next check makes sure of.
    type(u"123456789"_s);
    QVERIFY(text2(0)->fontMetrics().horizontalAdvance(text2(0)->text()) > text2(0)->width());
    for (int i = 0; i < 5; ++i) {
        // Beside it, a box holding only the sentence's first characters, which need no
        // scrolling: the two look the same up to where those characters end.
        QLineEdit *box = text2(i);
        // The first eight characters; for box 0 under Heisei that is 平成 12345.
        const QString beginning = box->text().left(8);
        // A child of the same frame with the same geometry and font, destroyed when the loop pass
        // ends.
        QLineEdit reference(beginning, box->parentWidget());
        reference.setGeometry(box->geometry());
        reference.setFont(box->font());
        // The x where the eight characters end inside the box: the contents' left edge plus the
        // left text margin plus their advance.
        const int end = box->contentsRect().left() + box->textMargins().left()
            + box->fontMetrics().horizontalAdvance(beginning);
        const QRect compared(0, 0, end, box->height());
        // Equal pictures up to that x mean the long sentence is shown from its start, not scrolled
        // to its end.
        QCOMPARE(box->grab(compared).toImage(), reference.grab(compared).toImage());
    }
}

void Form1Test::enterPressesTheFocusedButton_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("inTheYearBox"); // what the key leaves after "0" there

    QTest::newRow("Return") << Qt::Key_Return << Qt::KeyboardModifiers() << u"0"_s;
    QTest::newRow("keypad Enter") << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier)
                                  << u"0"_s;
    // Space types a blank into the year box, and the results still stay those of Heisei 0.
    QTest::newRow("Space") << Qt::Key_Space << Qt::KeyboardModifiers() << u"0 "_s;
}

void Form1Test::enterPressesTheFocusedButton()
{
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, inTheYearBox);

    // In the year box it presses nothing.
    type(u"0"_s);
    QTest::keyClick(text1(), key, modifiers);
    QCOMPARE(text1()->text(), inTheYearBox);
    QCOMPARE(results(), HeiseiZero);
    // An empty clipboard here shows the key copied nothing.
    QCOMPARE(QGuiApplication::clipboard()->text(), QString());

    QWidget *command2 = control(u"Command2"_s);
    command2->setFocus();
    QTest::keyClick(command2, key, modifiers);
    // The key on the focused copy-all button puts the five results on the clipboard, joined with
    // CRLF.
    QCOMPARE(QGuiApplication::clipboard()->text(), HeiseiZero.join(u"\r\n"_s));

    QWidget *command1 = control(u"Command1"_s);
    command1->setFocus();
    QTest::keyClick(command1, key, modifiers);
    // The same key on the focused Command1 fills in the year and selects Western, as a click does.
    QCOMPARE(text1()->text(), u"2026"_s);
    QVERIFY(option1(4)->isChecked());
}

// QTEST_MAIN creates the application and runs every private slot of Form1Test, each test once per
// row of its _data slot.
QTEST_MAIN(Form1Test)
#include "window_test.moc"
