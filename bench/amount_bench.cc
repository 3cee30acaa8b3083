// Speed of one amount's text, the piece every list line, the payment authority's XML, the
// bank list file and --calc's JSON repeat tens of times per employee: plausible amounts of a
// month's pay (cents from 0 to 99,999.99, a few of them zero or negative), formatted with
// two decimals as a text of its own, put into an output buffer in a column's width and put
// with no width as the XML writes them. Reports amounts per second; under
// `valgrind --tool=callgrind --toggle-collect=...BM_PutAmount...` the instructions per
// amount are the collected count over the iterations times kAmounts.
#include <benchmark/benchmark.h>

#include <random>
#include <string_view>
#include <vector>

#include "core/base/numtext.h"
#include "core/base/output_buffer.h"

namespace payroll {
namespace {

constexpr int kAmounts = 4096;

// An output that drops what it is given, so that the figures are the formatting's own.
class DiscardOutput final : public ReportOutput {
 public:
  void write(std::string_view bytes) override { written_ += bytes.size(); }
  std::size_t written() const { return written_; }

 private:
  std::size_t written_ = 0;
};

const std::vector<double>& month_amounts() {
  static const std::vector<double> kAmountsOfAMonth = [] {
    std::mt19937 random(2011);
    // Mostly hundreds and thousands of euro, as a month's items and totals are.
    std::uniform_int_distribution<int> magnitude(0, 9);
    std::uniform_int_distribution<int> cents(0, 9999999);
    std::vector<double> amounts;
    amounts.reserve(kAmounts);
    for (int i = 0; i < kAmounts; ++i) {
      const int m = magnitude(random);
      const int c = cents(random);
      const double x = m == 0 ? 0.0 : m <= 3 ? c % 10000 / 100.0 : m <= 8 ? c % 1000000 / 100.0 : c / 100.0;
      amounts.push_back(i % 97 == 0 ? -x : x);
    }
    return amounts;
  }();
  return kAmountsOfAMonth;
}

void BM_AmountChars(benchmark::State& state) {
  for (auto _ : state) {
    std::size_t size = 0;
    for (double x : month_amounts()) size += AmountChars(x, 2).text().size();
    benchmark::DoNotOptimize(size);
  }
  state.SetItemsProcessed(state.iterations() * kAmounts);
}

void put_amounts(benchmark::State& state, int width) {
  DiscardOutput out;
  OutputBuffer buffer(out);
  for (auto _ : state) {
    for (double x : month_amounts()) buffer.put_amount(x, width, 2);
    buffer.flush();
  }
  benchmark::DoNotOptimize(out.written());
  state.SetItemsProcessed(state.iterations() * kAmounts);
}

void BM_PutAmountInWidth(benchmark::State& state) { put_amounts(state, 12); }
void BM_PutAmountUnpadded(benchmark::State& state) { put_amounts(state, 0); }

BENCHMARK(BM_AmountChars);
BENCHMARK(BM_PutAmountInWidth);
BENCHMARK(BM_PutAmountUnpadded);

}  // namespace
}  // namespace payroll
