// Form1's controls made from the design's rows, and its events forwarded to the behaviour.
#include "qt/form1.h"

#include "form/design.h"
#include "qt/accessibility.h"
#include "qt/frame.h"
#include "qt/text_box.h"
#include "resources/icon.h"

#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QFontDatabase>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include <algorithm>
#include <limits>

namespace
{

// Qt draws in pixels of the design's density and scales them for the screen itself.
constexpr int pixels(int twips)
{
    return form::Pixels(twips, form::DesignDpi);
}

QString fromUtf8(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// The first of the design's faces that is installed, alone. Naming a face that is missing makes
// the toolkit search the whole font configuration for a substitute, and every face named after
// the first becomes a fallback that each script drawn sorts the installed fonts for, though a
// character the face lacks finds one through the font configuration all the same. Only where
// no face is listed under its name are the faces looked up through the configuration's
// aliases, which is slower.
QString fontFace()
{
    const QStringList listed = QFontDatabase::families();
    for (const std::string_view face : form::Faces)
        if (listed.contains(fromUtf8(face)))
            return fromUtf8(face);
    for (const std::string_view face : form::Faces)
        if (QFontDatabase::hasFamily(fromUtf8(face)))
            return fromUtf8(face);
    return fromUtf8(form::Faces.front());
}

// The window icon at the sizes title bars, panels and task switchers ask for, up to twice the
// density: each on the pixel grid, never smoothed by the toolkit.
QIcon programIcon()
{
    QIcon icon;
    for (const int size : { 16, 20, 22, 24, 32, 40, 48, 64 }) {
        const Picture picture = IconAt(size);
        const QImage image(reinterpret_cast<const uchar *>(picture.argb.data()), size, size,
            QImage::Format_ARGB32);
        icon.addPixmap(QPixmap::fromImage(image)); // which copies the pixels
    }
    return icon;
}

// One control of the kind its row names, with its caption, limit and input method.
QWidget *makeControl(const form::Control &row, QWidget *parent)
{
    const QString caption = fromUtf8(row.caption);
    switch (row.kind) {
    case form::Kind::Frame:
        return new Frame(caption, parent);
    case form::Kind::TextBox: {
        auto *box = new TextBox(parent);
        box->setText(caption);
        // Without a limit of the design's, whatever the user types or pastes is kept whole.
        box->setMaxLength(row.maxLength > 0 ? row.maxLength : std::numeric_limits<int>::max());
        box->setAttribute(Qt::WA_InputMethodEnabled, row.inputMethod);
        return box;
    }
    case form::Kind::OptionButton:
        return new QRadioButton(caption, parent);
    case form::Kind::PushButton: {
        auto *button = new QPushButton(caption, parent);
        // Return and Enter press a focused button, as they do on the desktops the users come
        // from; the toolkit does that only in dialogs unless asked.
        button->setAutoDefault(true);
        return button;
    }
    }
    return nullptr;
}

} // namespace

Form1::Form1(QWidget *parent)
    : QWidget(parent,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , option1Group(new QButtonGroup(this))
{
    installAccessibleInterfaces(staticMetaObject);
    setWindowTitle(fromUtf8(form::WindowTitle()));
    setWindowIcon(programIcon());
    setFixedSize(pixels(form::ClientWidth), pixels(form::ClientHeight));
    // The window's font is the controls' face at the frames' size, set before they are made: a
    // text box lays out its empty text in its font as it is made, and would otherwise load the
    // toolkit's default face, which nothing draws. The application's font, which menus use,
    // stays the desktop's.
    QFont font(fontFace());
    font.setPointSizeF(form::Controls[form::row::Frame1].points);
    setFont(font);
    createControls();
    Text1->setFocus();

    // The user's changes: the setters below block these signals while they set.
    connect(Text1, &QLineEdit::textChanged, this, [this] { behaviour.Text1_Change(); });
    connect(option1Group, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked) {
            makeTabStop(Option1[id]);
            behaviour.Option1_Click(static_cast<std::int16_t>(id));
        }
    });
    connect(Command1, &QPushButton::clicked, this, [this] { behaviour.Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { behaviour.Command2_Click(); });
    for (std::size_t i = 0; i < Text2.size(); ++i)
        connect(Text2[i], &TextBox::clicked, this,
            [this, i] { behaviour.Text2_Click(static_cast<std::int16_t>(i)); });

    behaviour.Form_Load();
}

// Every row in tab order, which is also the order of creation, so that a screen reader reads
// the controls in the order they stand on the screen; each placed, in its face and size, and
// named by its row.
void Form1::createControls()
{
    std::array<QWidget *, form::Controls.size()> made {};
    for (std::size_t i = 0; i < form::Controls.size(); ++i) {
        const form::Control &row = form::Controls[i];
        QWidget *parent = row.frame ? made[*row.frame] : this;
        QWidget *control = makeControl(row, parent);
        control->setObjectName(fromUtf8(row.name));
        control->setAccessibleName(fromUtf8(form::AccessibleName(row)));
        control->setGeometry(pixels(row.place.left), pixels(row.place.top), pixels(row.place.width),
            pixels(row.place.height));
        // A control takes the window's font unless its own size differs.
        if (control->font().pointSizeF() != row.points) {
            QFont font = control->font();
            font.setPointSizeF(row.points);
            control->setFont(font);
        }
        if (i > 0)
            setTabOrder(made[i - 1], control);
        // Tab stops once in a group: at its first row until a selection moves the stop.
        if (!row.startsGroup)
            control->setFocusPolicy(Qt::ClickFocus);
        made[i] = control;
    }

    Frame1 = static_cast<QGroupBox *>(made[form::row::Frame1]);
    Text1 = static_cast<TextBox *>(made[form::row::Text1]);
    for (std::size_t i = 0; i < Option1.size(); ++i) {
        Option1[i] = static_cast<QRadioButton *>(made[form::row::Option1(i)]);
        option1Group->addButton(Option1[i], static_cast<int>(i));
    }
    Command1 = static_cast<QPushButton *>(made[form::row::Command1]);
    Frame2 = static_cast<QGroupBox *>(made[form::row::Frame2]);
    for (std::size_t i = 0; i < Text2.size(); ++i)
        Text2[i] = static_cast<TextBox *>(made[form::row::Text2(i)]);
    Command2 = static_cast<QPushButton *>(made[form::row::Command2]);
}

void Form1::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    for (const form::Line &line : form::Arrow)
        painter.drawLine(pixels(line.x1), pixels(line.y1), pixels(line.x2), pixels(line.y2));
}

// The window has one size. A title bar that the toolkit draws itself (on Wayland desktops
// without server-side decorations) offers to maximize it all the same, and a compositor's own
// command can make it fullscreen: either request leaves the window as it is.
void Form1::changeEvent(QEvent *event)
{
    constexpr Qt::WindowStates otherSizes = Qt::WindowMaximized | Qt::WindowFullScreen;
    if (event->type() == QEvent::WindowStateChange && (windowState() & otherSizes))
        setWindowState(windowState() & ~otherSizes);
    QWidget::changeEvent(event);
}

// A group of the rows' is one tab stop, at its selected option; the toolkit's arrow keys already
// move within the options of one parent.
void Form1::makeTabStop(QRadioButton *selected)
{
    for (QRadioButton *option : Option1)
        option->setFocusPolicy(option == selected ? Qt::StrongFocus : Qt::ClickFocus);
}

std::string Form1::text1() const
{
    return Text1->text().toStdString();
}

void Form1::setText1(std::string_view text)
{
    const QSignalBlocker silently(Text1);
    Text1->setText(fromUtf8(text));
}

std::string Form1::text2(form::CalendarIndex index) const
{
    return Text2[index]->text().toStdString();
}

void Form1::setText2(form::CalendarIndex index, std::string_view text)
{
    Text2[index]->setText(fromUtf8(text));
    // A sentence longer than its box shows its beginning, not its end.
    Text2[index]->setCursorPosition(0);
}

void Form1::selectAllOfText2(form::CalendarIndex index)
{
    Text2[index]->selectAll();
    // Where the clipboard has a selection (X11), a selection the program makes is the selection,
    // as one made with the mouse is: a middle click elsewhere pastes the sentence.
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (clipboard->supportsSelection() && Text2[index]->hasSelectedText())
        clipboard->setText(Text2[index]->selectedText(), QClipboard::Selection);
}

void Form1::checkOption1(form::CalendarIndex index)
{
    const QSignalBlocker silently(option1Group);
    Option1[index]->setChecked(true);
    makeTabStop(Option1[index]);
}

void Form1::setClipboardText(std::string_view text)
{
    QGuiApplication::clipboard()->setText(fromUtf8(text));
}
