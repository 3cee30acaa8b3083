#include "commands/calc_command.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "commands/batch_frame.h"
#include "commands/held_output.h"
#include "commands/installation.h"
#include "core/base/cp737.h"
#include "core/base/failure.h"
#include "core/base/json_text.h"
#include "core/base/output_buffer.h"
#include "core/calc/bonuses.h"
#include "core/calc/monthly.h"
#include "core/records/field_codec.h"
#include "store/data_files.h"
#include "store/failure_message.h"
#include "store/options.h"
#include "store/program_traits.h"
#include "store/installation_settings.h"
#include "store/run_parameters.h"
#include "store/subpay_rules_settings.h"
#include "variants/subpay/subpay_bonus.h"
#include "variants/subpay/subpay_monthly.h"

namespace payroll {
namespace {

struct CalcRequest {
  std::string service;  // as given (UTF-8)
  int month = 0;
  int year = 0;
  bool admin = false;
  std::optional<double> days, allowance_days, strike_days;
  bool quarterly = false;
  std::optional<BonusKind> bonus;
  std::vector<std::string> words;  // start-up option words, as given
};

double day_count(const std::string& flag, const std::string& text) {
  double d = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), d);
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(d) || d < 0)
    throw BadArguments{flag + " needs a number of days (0 or more), not \"" + text + "\""};
  return d;
}

using R = CalcRequest;

// subpay pays the days of service of each record: its --days answers only the bonus's days.
const Flag<CalcRequest> kCalcFlags[] = {
    {{"--service", Takes::value, "CODE", true}, [](R& r, const std::string& v) { r.service = v; }},
    {{"--month", Takes::value, "M", true},
     [](R& r, const std::string& v) { r.month = whole_number_argument("--month", v, 1, 12); }},
    {{"--year", Takes::value, "Y", true},
     [](R& r, const std::string& v) { r.year = whole_number_argument("--year", v, 1901, 9999); }},
    {{"--admin"}, [](R& r, const std::string&) { r.admin = true; }},
    {{"--days", Takes::value, "D"},
     [](R& r, const std::string& v) { r.days = day_count("--days", v); }},
    {{"--allowance-days", Takes::value, "D"},
     [](R& r, const std::string& v) { r.allowance_days = day_count("--allowance-days", v); }},
    {{"--strike-days", Takes::value, "D"},
     [](R& r, const std::string& v) { r.strike_days = day_count("--strike-days", v); }},
    {{"--quarterly"}, [](R& r, const std::string&) { r.quarterly = true; }},
    {{"--bonus", Takes::value, "easter|christmas|leave"},
     [](R& r, const std::string& v) { r.bonus = bonus_argument(v); }},
    {{"", Takes::words, "WORD ..."}, [](R& r, const std::string& v) { r.words.push_back(v); }},
};

// The option words as the program reads them at start-up.
RunParameters option_words(const std::vector<std::string>& words, Program program) {
  RunParameters g;
  g.program = program;
  read_option_words(words, g);
  return g;
}

StartupOptions startup_options(const RunParameters& g) {
  StartupOptions o;
  o.mish = g.options.mish;
  if (g.options.ora) o.ora = g.hourly_rate_override;
  o.tsay = g.options.tsay;
  o.ola0 = g.options.ola0;
  o.eex1 = g.options.eex1;
  o.eex2 = g.options.eex2;
  return o;
}

CalcContext calc_context(const CalcRequest& req, Program program) {
  CalcContext ctx = month_context(req.month, req.year, req.admin ? kAdministrativeStaff
                                                                 : kTeachingStaff);
  ctx.run.whole_period = !req.days;
  ctx.run.allowances_whole = !req.allowance_days;
  ctx.run.strikes = req.strike_days.has_value();
  ctx.run.quarterly = req.quarterly;
  ctx.startup = startup_options(option_words(req.words, program));
  if (req.bonus) ctx = bonus_context(*req.bonus, req.year, ctx);
  return ctx;
}

// The results lines are put in place, field after field, into one output buffer.
// Most of a vector's amounts are zero, put as the "0.00" they format to.
template <typename Amounts>
void put_amounts(OutputBuffer& out, const Amounts& amounts) {
  out.put('[');
  for (std::size_t i = 0; i < amounts.size(); ++i) {
    if (i > 0) out.put(',');
    if (amounts[i] == 0) out.put("0.00");
    else out.put_amount(amounts[i], 0, 2);
  }
  out.put(']');
}

template <class Record>
void put_head(OutputBuffer& out, std::uint64_t position, const Record& r) {
  out.put("{\"position\":");
  out.put_int(static_cast<long>(position));
  out.put(",\"list_order\":");
  out.put_int(r.list_order());
  out.put(",\"surname\":");
  put_json_text(out, read_text_view(r.bytes(), Record::kSurname));
}

void put_line(OutputBuffer& out, std::uint64_t position, const EmployeeRecord& r,
              const PayResult& pay) {
  put_head(out, position, r);
  out.put(",\"items\":");
  put_amounts(out, pay.items);
  out.put(",\"employer\":");
  put_amounts(out, pay.employer);
  out.put("}\n");
}

// subpay's ΙΚΑ employer share is item 33 of its vector; E1–E3 the ΤΣΜΕΔΕ ones.
void put_line(OutputBuffer& out, std::uint64_t position, const SubpayRecord& r,
              const SubpayResult& pay) {
  put_head(out, position, r);
  out.put(",\"days\":");
  out.put_amount(pay.days_worked, 0, 2);
  out.put(",\"items\":");
  put_amounts(out, pay.items);
  out.put(",\"employer\":");
  put_amounts(out, pay.employer);
  out.put("}\n");
}

/// Calls `each(position, record)` for every record of the employee file in file order, with
/// its 1-based position. The file is read once, a mebibyte of records at a time into one
/// buffer used again, so that the memory the job takes does not grow with the file (the
/// fresh memory of a whole file's copy costs more than reading it).
template <class Record, class Each>
void for_each_record(RecordFile& eap, Each&& each) {
  constexpr std::uint64_t kRecordsPerRead = std::max<std::uint64_t>(1, (1 << 20) / Record::kSize);
  const std::uint64_t count = eap.count();
  std::vector<std::uint8_t> bytes(std::min(count, kRecordsPerRead) * Record::kSize);
  for (std::uint64_t first = 0; first < count; first += kRecordsPerRead) {
    const std::uint64_t n = std::min(kRecordsPerRead, count - first);
    const std::span<std::uint8_t> read = std::span(bytes).first(n * Record::kSize);
    eap.file().read_at(first * Record::kSize, read);
    for (std::uint64_t i = 0; i < n; ++i)
      each(first + i + 1, Record{read.subspan(i * Record::kSize, Record::kSize)});
  }
}

PayResult compute(const EmployeeRecord& r, const CalcRequest& req, const CalcContext& ctx,
                  Prompts& prompts) {
  return req.bonus ? compute_bonus(r, *req.bonus, ctx, prompts) : compute_month(r, ctx, prompts);
}

SubpayResult compute(const SubpayRecord& r, const CalcRequest& req, const CalcContext& ctx,
                     Prompts& prompts, const SubpayRules& rules) {
  return req.bonus ? compute_subpay_bonus(r, *req.bonus, ctx, prompts, rules)
                   : compute_subpay_month(r, ctx, prompts, rules);
}

PayResult compute(const EmployeeRecord& r, const CalcRequest& req, const CalcContext& ctx,
                  Prompts& prompts, const SubpayRules&) {
  return compute(r, req, ctx, prompts);
}

// An employee's line among the held ones: his list order and where the line is held.
struct HeldLine {
  std::uint16_t list_order;
  std::size_t offset;
  std::size_t size;
};

// The record at which a computation's check ended the job.
struct StoppedAt {
  std::uint16_t list_order;
  std::uint64_t position;
  std::string message;
};

// Each employee is computed and his line made as his record is read, in file order. The lines
// are held until the last employee is computed, so that a failure writes nothing, and then
// written in list order (file order among equal orders). A failure names the record that
// comes first in list order among those that fail, the one a run in list order stops at.
template <class Record>
void write_results(std::ostream& out, const std::filesystem::path& installation,
                   const CalcRequest& req, Program program) {
  const CalcContext ctx = calc_context(req, program);
  FixedPrompts prompts(req.days, req.allowance_days, req.strike_days);
  Installation office(installation, program, req.admin);
  const SubpayRules rules = program == Program::subpay
                                ? subpay_rules(option_words(req.words, program).options,
                                               office.settings())
                                : SubpayRules{};
  RecordFile eap = office.data().open_payroll_file(office.service(req.service).service_code(),
                                                   BinaryFile::Access::read_only);
  HeldOutput held;
  std::vector<HeldLine> lines;
  std::optional<StoppedAt> stopped;
  for_each_record<Record>(eap, [&](std::uint64_t position, const Record& r) {
    if (r.is_deleted()) return;
    try {
      const auto pay = compute(r, req, ctx, prompts, rules);
      const std::size_t offset = held.size();
      OutputBuffer line(held);
      put_line(line, position, r, pay);
      line.flush();
      lines.push_back({r.list_order(), offset, held.size() - offset});
    } catch (const ProgramEnd&) {
      if (!stopped || r.list_order() < stopped->list_order)
        stopped = StoppedAt{r.list_order(), position, failure_message()};
    }
  });
  if (stopped)
    throw CommandFailure{"employee record " + std::to_string(stopped->position) + ": " +
                         stopped->message};
  std::stable_sort(lines.begin(), lines.end(),
                   [](const HeldLine& a, const HeldLine& b) { return a.list_order < b.list_order; });
  for (const HeldLine& line : lines) held.write_to(out, line.offset, line.size);
}

}  // namespace

const CommandUsage& calc_command_spec() {
  static const CommandUsage usage{"--calc", Programs::both, "the month's results vectors as JSON lines",
                                {rows_of(kCalcFlags)}};
  return usage;
}

int calc_command(const std::vector<std::string>& arguments, std::ostream& out,
                 std::ostream& err, const std::filesystem::path& installation, Program program) {
  return run_framed(calc_command_spec(), program, err, [&] {
    const CalcRequest req = read_request(kCalcFlags, arguments, program);
    // subpay pays a month's days of service; only its bonus asks the days.
    if (program == Program::subpay && req.days && !req.bonus)
      throw BadArguments{"--days is a subpay flag of --bonus only"};
    if (program == Program::permpay) write_results<EmployeeRecord>(out, installation, req, program);
    else write_results<SubpayRecord>(out, installation, req, program);
    return 0;
  });
}

}  // namespace payroll
