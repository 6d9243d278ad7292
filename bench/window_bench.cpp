// One keystroke end to end in the window, on the offscreen platform: from the change of the
// input text until the five result boxes hold their new sentences.
#include "form/design.h"
#include "qt/form1.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <benchmark/benchmark.h>

namespace
{

Form1 *window = nullptr;

QLineEdit *text1()
{
    const std::string_view name = form::Controls[form::row::Text1].name;
    return window->findChild<QLineEdit *>(QString::fromUtf8(name.data(), qsizetype(name.size())));
}

// The text set from code, which runs the same handler as typing.
void SetText(benchmark::State &state)
{
    QLineEdit *input = text1();
    const QString years[] = { QStringLiteral("2025"), QStringLiteral("2026") };
    std::size_t next = 0;
    for (auto _ : state)
        input->setText(years[next++ % 2]);
}
BENCHMARK(SetText);

// A real key event: each iteration deletes the last digit and types another one, two changes.
void TypeDigit(benchmark::State &state)
{
    QLineEdit *input = text1();
    input->setText(QStringLiteral("2026"));
    input->setFocus();
    for (auto _ : state) {
        QTest::keyClick(input, Qt::Key_Backspace);
        QTest::keyClick(input, Qt::Key_5);
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(TypeDigit);

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Form1 form1;
    form1.show();
    window = &form1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
