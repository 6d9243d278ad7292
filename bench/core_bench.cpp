// The core's work: one keystroke, reading numbers from typical and adversarial texts, and the
// copy-all text.
#include "conversion/conversion.h"

#include <benchmark/benchmark.h>

#include <string>

namespace
{

// The calendar selected when the window opens.
constexpr conversion::CalendarIndex Heisei = 3;

// One keystroke: the input read in the selected calendar and the five sentences built.
void Keystroke(benchmark::State &state)
{
    const std::string inputs[] = { "2026", "0", "-44", "1.5", "21a" };
    std::size_t next = 0;
    for (auto _ : state) {
        const std::string &input = inputs[next++ % std::size(inputs)];
        if (const auto years = conversion::ReadInput(input, Heisei))
            benchmark::DoNotOptimize(conversion::ResultTexts(
                conversion::CalendarTable[Heisei].label, years->Seireki, years->Nendai));
    }
}
BENCHMARK(Keystroke);

void LeadingValue(benchmark::State &state, std::string text)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(conversion::LeadingValue(text));
}
BENCHMARK_CAPTURE(LeadingValue, typical, std::string("1988"));
BENCHMARK_CAPTURE(LeadingValue, nine_characters, std::string(" -1.5e+3 "));
BENCHMARK_CAPTURE(LeadingValue, too_large, std::string("1e999"));
BENCHMARK_CAPTURE(LeadingValue, thousand_digits, std::string(1000, '7'));
BENCHMARK_CAPTURE(LeadingValue, thousand_blanks, std::string(1000, ' ') + "1");
BENCHMARK_CAPTURE(LeadingValue, huge_exponent, std::string("1e-99999999999999999999"));

void JoinResults(benchmark::State &state)
{
    const auto texts = conversion::ResultTexts(conversion::CalendarTable[Heisei].label, 1988, 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(conversion::JoinResults(texts));
}
BENCHMARK(JoinResults);

} // namespace

BENCHMARK_MAIN();
