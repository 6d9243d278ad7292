// The layout and the behaviour of Form1.
#include "window/main_window.h"

#include "conversion/conversion.h"
#include "window/accessibility.h"
#include "window/frame.h"
#include "window/text_box.h"

#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QDate>
#include <QFontDatabase>
#include <QGroupBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace
{

#include "resources/koyomimaru.xpm"

// Places and sizes are kept in twips, the form's own unit, and turned into pixels at 96 dpi.
constexpr int TwipsPerPixel = 15;

struct ControlPlace {
    const char *name;
    int left, top, width, height; // twips, relative to the frame for controls inside one
    qreal points; // font size
};

// Every control in tab order.
// clang-format off
constexpr ControlPlace Layout[] = {
    // name          left   top  width  height  points
    { "Frame1",       120,  120,  2415,  3495,  12    },
    { "Text1",        120,  360,  2175,   420,  14.25 },
    { "Option1(0)",   360,  960,  1695,   375,  12    },
    { "Option1(1)",   360, 1320,  1695,   375,  12    },
    { "Option1(2)",   360, 1680,  1695,   375,  12    },
    { "Option1(3)",   360, 2040,  1695,   375,  12    },
    { "Option1(4)",   360, 2400,  1695,   375,  12    },
    { "Command1",     120, 2880,  2175,   495,  12    },
    { "Frame2",      3360,  120,  4575,  3495,  12    },
    { "Text2(0)",     120,  360,  4335,   375,  12    },
    { "Text2(1)",     120,  840,  4335,   375,  12    },
    { "Text2(2)",     120, 1320,  4335,   375,  12    },
    { "Text2(3)",     120, 1800,  4335,   375,  12    },
    { "Text2(4)",     120, 2280,  4335,   375,  12    },
    { "Command2",    1320, 2880,  2295,   495,  12    },
};
// clang-format on

// The arrow between the frames, three lines from point to point on the window.
struct LinePlace {
    const char *name;
    int x1, y1, x2, y2; // twips
};

// clang-format off
constexpr LinePlace Arrow[] = {
    { "Line1", 2640, 1800, 3240, 1800 },
    { "Line2", 3000, 1560, 3240, 1800 },
    { "Line3", 3000, 2040, 3240, 1800 },
};
// clang-format on

// The option of the Western calendar, which the current-year button selects.
constexpr std::size_t WesternOption = 4;
static_assert(conversion::CalendarTable[WesternOption].label == "西暦");

constexpr int ClientWidth = 8010;
constexpr int ClientHeight = 4260;

constexpr int pixels(int twips)
{
    return twips / TwipsPerPixel;
}

// The face of the design first, then proportional Japanese Gothic faces found elsewhere, each
// under every name the font configuration may list it by: its own and, where the system's
// language is Japanese, its Japanese one. Only the installed ones are named, since for a missing
// name the toolkit searches the whole font configuration for a substitute, which would cost more
// at start-up than the rest of the window. Only where none is listed so are the faces looked up
// through the font configuration's aliases, which is slower.
QStringList fontFaces()
{
    const QStringList faces = { u"ＭＳ Ｐゴシック"_s, u"MS PGothic"_s, u"IPAPGothic"_s,
        u"IPA Pゴシック"_s, u"Noto Sans CJK JP"_s };
    const auto installedAmong = [&](auto isInstalled) {
        QStringList installed;
        std::ranges::copy_if(faces, std::back_inserter(installed), isInstalled);
        return installed;
    };
    const QStringList listed = QFontDatabase::families();
    QStringList installed
        = installedAmong([&](const QString &face) { return listed.contains(face); });
    if (installed.isEmpty())
        installed = installedAmong(&QFontDatabase::hasFamily);
    return installed.isEmpty() ? faces : installed;
}

QString fromUtf8(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QIcon programIcon()
{
    const QPixmap picture(koyomimaru_xpm);
    QIcon icon(picture);
    // On a screen of twice the density the picture is enlarged pixel by pixel, not smoothed.
    icon.addPixmap(
        picture.scaled(picture.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    return icon;
}

int localYear()
{
    return QDate::currentDate().year();
}

} // namespace

Form1::Form1(QWidget *parent)
    : QWidget(parent,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , Frame1(new Frame(u"年の指定ボックス"_s, this))
    , Text1(new TextBox(Frame1))
    , option1Group(new QButtonGroup(this))
    , Frame2(new Frame(u"変換結果表示ボックス"_s, this))
    , currentYear(localYear)
{
    installAccessibleInterfaces();
    setWindowTitle(u"年号相互変換ソフト 「暦丸 v%1」"_s.arg(QStringLiteral(KOYOMIMARU_VERSION)));
    setWindowIcon(programIcon());
    setFixedSize(pixels(ClientWidth), pixels(ClientHeight));

    // The controls, each named as the layout table names it, and made in the order in which
    // they stand on the screen, top to bottom: a screen reader reads them in that order.
    Frame1->setObjectName(u"Frame1"_s);
    Text1->setObjectName(u"Text1"_s);
    // A screen reader names the year box by its frame's caption without "box", which it says
    // for the frame already, and a result box by its frame and its calendar.
    Text1->setAccessibleName(u"年の指定"_s);
    Text1->setMaxLength(9);
    // Years are typed as plain digits; an input method would hold them back as a composition.
    // The result boxes keep theirs, for writing in them by hand.
    Text1->setAttribute(Qt::WA_InputMethodEnabled, false);
    for (std::size_t i = 0; i < Option1.size(); ++i) {
        Option1[i] = new QRadioButton(fromUtf8(conversion::CalendarTable[i].label), Frame1);
        Option1[i]->setObjectName(u"Option1(%1)"_s.arg(i));
        option1Group->addButton(Option1[i], static_cast<int>(i));
    }
    Command1 = new QPushButton(u"現在の年（西暦）"_s, Frame1);
    Command1->setObjectName(u"Command1"_s);
    // Return and Enter press a focused button, as they do on the desktops the users come from;
    // the toolkit does that only in dialogs unless asked.
    Command1->setAutoDefault(true);
    Frame2->setObjectName(u"Frame2"_s);
    for (std::size_t i = 0; i < Text2.size(); ++i) {
        auto *box = new TextBox(Frame2);
        box->setObjectName(u"Text2(%1)"_s.arg(i));
        box->setAccessibleName(
            Frame2->title() + u' ' + fromUtf8(conversion::CalendarTable[i].label));
        // Whatever the user types or pastes into a result box is kept whole and copied whole.
        box->setMaxLength(std::numeric_limits<int>::max());
        connect(
            box, &TextBox::clicked, this, [this, i] { Text2_Click(static_cast<std::int16_t>(i)); });
        Text2[i] = box;
    }
    Command2 = new QPushButton(u"全部コピー"_s, Frame2);
    Command2->setObjectName(u"Command2"_s);
    Command2->setAutoDefault(true);

    // Places, fonts and tab order, from the table.
    const QStringList faces = fontFaces();
    QWidget *previous = nullptr;
    for (const ControlPlace &place : Layout) {
        auto *control = findChild<QWidget *>(QLatin1StringView(place.name));
        if (!control)
            qFatal("The layout table's row %s names no control of the window", place.name);
        control->setGeometry(
            pixels(place.left), pixels(place.top), pixels(place.width), pixels(place.height));
        QFont font;
        font.setFamilies(faces);
        font.setPointSizeF(place.points);
        // A control takes its frame's font unless its own differs; setting it again only costs.
        if (control->font() != font)
            control->setFont(font);
        if (previous)
            setTabOrder(previous, control);
        previous = control;
    }
    Text1->setFocus();

    // Text1_Change and Option1_Click also run when code changes the text or the selection.
    connect(Text1, &QLineEdit::textChanged, this, &Form1::Text1_Change);
    connect(option1Group, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked) {
            makeTabStop(Option1[id]);
            Option1_Click(static_cast<std::int16_t>(id));
        }
    });
    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);

    Form_Load();
}

void Form1::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    for (const auto &line : Arrow)
        painter.drawLine(pixels(line.x1), pixels(line.y1), pixels(line.x2), pixels(line.y2));
}

// The window has one size. A title bar that the toolkit draws itself (on Wayland desktops
// without server-side decorations) offers to maximize it all the same: that request leaves the
// window as it is.
void Form1::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMaximized))
        setWindowState(windowState() & ~Qt::WindowMaximized);
    QWidget::changeEvent(event);
}

// The options are one tab stop, at the selected one; the arrow keys move within them.
void Form1::makeTabStop(QRadioButton *selected)
{
    for (QRadioButton *option : Option1)
        option->setFocusPolicy(option == selected ? Qt::StrongFocus : Qt::ClickFocus);
}

// The initial calendar: Nengo and the option shown as selected, which runs Option1_Click.
void Form1::Form_Load()
{
    Nengo = conversion::DefaultIndex;
    Option1[Nengo]->setChecked(true);
}

void Form1::Text1_Change()
{
    convertInput();
}

void Form1::Option1_Click(std::int16_t Index)
{
    Nengo = static_cast<std::uint8_t>(Index);
    convertInput();
}

void Form1::Command1_Click()
{
    // Each step runs its own change handler at once: the year is converted first in the
    // selected calendar, then again as a Western year.
    Text1->setText(QString::number(currentYear()));
    Option1[WesternOption]->setChecked(true);
}

void Form1::Command2_Click()
{
    std::array<std::string, 5> texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = Text2[i]->text().toStdString();
    QGuiApplication::clipboard()->setText(QString::fromStdString(conversion::JoinResults(texts)));
}

void Form1::Text2_Click(std::int16_t Index)
{
    Text2[Index]->selectAll();
}

// The conversion step: unusable input leaves every control as it is.
void Form1::convertInput()
{
    if (const auto years = conversion::ReadInput(Text1->text().toStdString(), Nengo))
        Henkan(years->Seireki, years->Nendai);
}

void Form1::Henkan(std::int32_t Seireki, std::int32_t Nendai)
{
    const auto texts
        = conversion::ResultTexts(Option1[Nengo]->text().toStdString(), Seireki, Nendai);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        Text2[i]->setText(QString::fromStdString(texts[i]));
        // A sentence longer than its box shows its beginning, not its end.
        Text2[i]->setCursorPosition(0);
    }
}
