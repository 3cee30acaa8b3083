#include "commands/calc_command.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>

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

/// The service's employee file, read once, and the 1-based positions in it of the employees
/// that are not deleted, in list order. The records stay in the file's bytes: sorting their
/// places rather than the records moves a few bytes per employee instead of a whole record.
template <class Record>
struct ServiceStaff {
  std::vector<std::uint8_t> bytes;
  std::vector<std::uint64_t> positions;
  Record record(std::uint64_t position) const {
    return Record{std::span(bytes).subspan((position - 1) * Record::kSize, Record::kSize)};
  }
};

template <class Record>
ServiceStaff<Record> service_staff(Installation& office, const CalcRequest& req) {
  RecordFile eap = office.data().open_payroll_file(office.service(req.service).service_code(),
                                                   BinaryFile::Access::read_only);
  ServiceStaff<Record> staff{eap.read_all(), {}};
  std::vector<std::pair<std::uint16_t, std::uint64_t>> orders;  // list order, position
  orders.reserve(staff.bytes.size() / Record::kSize);
  for (std::uint64_t n = 1; n <= staff.bytes.size() / Record::kSize; ++n) {
    const Record r = staff.record(n);
    if (!r.is_deleted()) orders.emplace_back(r.list_order(), n);
  }
  std::stable_sort(orders.begin(), orders.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  staff.positions.reserve(orders.size());
  for (const auto& [order, position] : orders) staff.positions.push_back(position);
  return staff;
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

// Everything is computed before anything is written, so a failure writes nothing: the lines
// are held until the last employee is computed, then written whole.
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
  const ServiceStaff<Record> staff = service_staff<Record>(office, req);
  HeldOutput held;
  OutputBuffer lines(held);
  for (const std::uint64_t at : staff.positions) {
    const Record r = staff.record(at);
    try {
      put_line(lines, at, r, compute(r, req, ctx, prompts, rules));
    } catch (const ProgramEnd&) {
      // A check of the computation that ends the job names the record it stopped at.
      throw CommandFailure{"employee record " + std::to_string(at) + ": " + failure_message()};
    }
  }
  lines.flush();
  held.write_to(out);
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
