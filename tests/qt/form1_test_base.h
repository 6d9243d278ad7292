// What the window's tests share: a fresh Form1 for every test, shown and active, with the clock
// pinned to the scenarios' year and the clipboard cleared, and its controls found by the names of
// the design's rows, as tools find them.
#pragma once

#include "form/clock.h"
#include "form/design.h"
#include "qt/form1.h"
#include "tests/form/scenarios.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <memory>

class Form1TestBase : public QObject
{
    Q_OBJECT

protected slots:
    void init()
    {
        QGuiApplication::clipboard()->clear();
        form1 = std::make_unique<Form1>();
        form::SetClock([] { return scenarios::PinnedYear; });
        form1->show();
        // An X server without a window manager activates only what is asked to be.
        form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form1.get()));
    }
    void cleanup() { form1.reset(); }

protected:
    template <typename Widget = QWidget> Widget *control(const QString &name) const
    {
        auto *widget = form1->findChild<Widget *>(name);
        if (!widget)
            qFatal("no control named %s", qPrintable(name));
        return widget;
    }
    template <typename Widget = QWidget> Widget *control(std::size_t row) const
    {
        const std::string_view name = form::Controls[row].name;
        return control<Widget>(QString::fromUtf8(name.data(), qsizetype(name.size())));
    }
    QLineEdit *text1() const { return control<QLineEdit>(form::row::Text1); }
    QRadioButton *option1(int index) const
    {
        return control<QRadioButton>(form::row::Option1(std::size_t(index)));
    }
    QLineEdit *text2(int index) const
    {
        return control<QLineEdit>(form::row::Text2(std::size_t(index)));
    }
    QStringList results() const
    {
        QStringList texts;
        for (int i = 0; i < 5; ++i)
            texts << text2(i)->text();
        return texts;
    }
    void type(const QString &keys) { QTest::keyClicks(text1(), keys); }
    // A radio button takes a click on its indicator, at its left edge.
    void clickOption(int index)
    {
        QRadioButton *option = option1(index);
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
    }
    void paste(QLineEdit *box, const QString &text)
    {
        QGuiApplication::clipboard()->setText(text);
        box->setFocus();
        QTest::keySequence(box, QKeySequence::Paste);
    }

    std::unique_ptr<Form1> form1;
};
