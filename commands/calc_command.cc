#include "commands/calc_command.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>

#include "commands/batch_arguments.h"
#include "core/base/command_usage.h"
#include "core/base/cp737.h"
#include "core/base/failure.h"
#include "core/base/json_text.h"
#include "core/base/numtext.h"
#include "core/calc/bonuses.h"
#include "core/calc/monthly.h"
#include "platform/dos_path.h"
#include "store/data_files.h"
#include "store/failure_message.h"
#include "store/globals.h"
#include "store/options.h"
#include "store/program_traits.h"
#include "variants/subpay/subpay_monthly.h"

namespace payroll {
namespace {

struct CalcRequest {
  std::string service;  // cp737
  int month = 0;
  int year = 0;
  bool admin = false;
  std::optional<double> days, allowance_days, strike_days;
  bool quarterly = false;
  std::optional<BonusKind> bonus;
  std::vector<std::string> words;  // start-up option words, as given
};

int whole_number(const std::string& flag, const std::string& text) {
  int n = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (ec != std::errc() || end != text.data() + text.size())
    throw BadArguments{flag + " needs a whole number, not \"" + text + "\""};
  return n;
}

double day_count(const std::string& flag, const std::string& text) {
  double d = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), d);
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(d) || d < 0)
    throw BadArguments{flag + " needs a number of days (0 or more), not \"" + text + "\""};
  return d;
}

BonusKind bonus_kind(const std::string& text) {
  if (text == "easter") return BonusKind::easter;
  if (text == "christmas") return BonusKind::christmas;
  if (text == "leave") return BonusKind::leave;
  throw BadArguments{"--bonus is easter, christmas or leave, not \"" + text + "\""};
}

CalcRequest parse_request(const std::vector<std::string>& arguments, Program program) {
  CalcRequest req;
  bool service = false, month = false, year = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& a = arguments[i];
    if (a == "--service") {
      req.service = utf8_to_cp737(flag_value(arguments, i));
      service = true;
    } else if (a == "--month") {
      req.month = whole_number(a, flag_value(arguments, i));
      month = true;
    } else if (a == "--year") {
      req.year = whole_number(a, flag_value(arguments, i));
      year = true;
    } else if (a == "--admin") {
      req.admin = true;
    } else if (a == "--days") {
      req.days = day_count(a, flag_value(arguments, i));
    } else if (a == "--allowance-days") {
      req.allowance_days = day_count(a, flag_value(arguments, i));
    } else if (a == "--strike-days") {
      req.strike_days = day_count(a, flag_value(arguments, i));
    } else if (a == "--quarterly") {
      req.quarterly = true;
    } else if (a == "--bonus") {
      req.bonus = bonus_kind(flag_value(arguments, i));
    } else if (a.starts_with("--")) {
      throw BadArguments{"unknown flag " + a};
    } else {
      req.words.push_back(a);
    }
  }
  if (!service || !month || !year) throw BadArguments{"--service, --month and --year are needed"};
  // subpay pays the days of service of each record, and has no bonus computation.
  if (program == Program::subpay && req.days) throw BadArguments{"--days is not a subpay flag"};
  if (program == Program::subpay && req.bonus) throw BadArguments{"--bonus is not a subpay flag"};
  if (req.month < 1 || req.month > 12)
    throw BadArguments{"--month " + std::to_string(req.month) + " is not a month (1..12)"};
  if (req.year < 1901 || req.year > 9999)
    throw BadArguments{"--year " + std::to_string(req.year) + " is not a four-digit year"};
  return req;
}

StartupOptions startup_options(const std::vector<std::string>& words, Program program) {
  Globals g;
  g.program = program;
  read_option_words(words, g);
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
  ctx.startup = startup_options(req.words, program);
  if (req.bonus) ctx = bonus_context(*req.bonus, req.year, ctx);
  return ctx;
}

template <typename Amounts>
std::string json_amounts(const Amounts& amounts) {
  std::string out = "[";
  for (std::size_t i = 0; i < amounts.size(); ++i) {
    if (i > 0) out += ',';
    out += amount_text(amounts[i], 0, 2);
  }
  return out + "]";
}

template <class Record>
std::string json_head(std::uint64_t position, const Record& r) {
  return "{\"position\":" + std::to_string(position) +
         ",\"list_order\":" + std::to_string(r.list_order()) +
         ",\"surname\":" + json_text(r.surname());
}

std::string json_line(std::uint64_t position, const EmployeeRecord& r, const PayResult& pay) {
  return json_head(position, r) + ",\"items\":" + json_amounts(pay.items) +
         ",\"employer\":" + json_amounts(pay.employer) + "}\n";
}

// subpay's employer shares are items of its vector (13, 14, 33); the days are its own.
std::string json_line(std::uint64_t position, const SubpayRecord& r, const SubpayResult& pay) {
  return json_head(position, r) + ",\"days\":" + amount_text(pay.days_worked, 0, 2) +
         ",\"items\":" + json_amounts(pay.items) + "}\n";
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
ServiceStaff<Record> service_staff(const std::filesystem::path& installation,
                                   const CalcRequest& req, const ProgramTraits& t) {
  DosPathMapper mapper(DosPathSettings{installation.string(), "", {}});
  const std::string_view folder = req.admin ? t.administrative_folder : t.teaching_folder;
  mapper.change_folder("\\" + std::string(folder));
  DataFiles files(mapper, t);

  const ServicesTable services = files.load_services_list();
  const int index = services.find_code(req.service);
  if (index == 0)
    throw BadArguments{"no service with the code " + cp737_to_utf8(req.service) + " in " +
                       std::string(folder) + "/" + kServicesListFile};

  RecordFile eap =
      files.open_payroll_file(services.at(index).service_code(), BinaryFile::Access::read_only);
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

SubpayResult compute(const SubpayRecord& r, const CalcRequest&, const CalcContext& ctx,
                     Prompts& prompts) {
  return compute_subpay_month(r, ctx, prompts);
}

// Everything is computed before anything is written, so a failure writes nothing.
// `position` follows the employee being computed, for the message of a failed record.
template <class Record>
std::string result_lines(const std::filesystem::path& installation, const CalcRequest& req,
                         Program program, std::uint64_t& position) {
  const CalcContext ctx = calc_context(req, program);
  FixedPrompts prompts(req.days, req.allowance_days, req.strike_days);
  std::string lines;
  const ServiceStaff<Record> staff = service_staff<Record>(installation, req, traits(program));
  for (const std::uint64_t at : staff.positions) {
    position = at;
    const Record r = staff.record(at);
    lines += json_line(at, r, compute(r, req, ctx, prompts));
  }
  return lines;
}

}  // namespace

int calc_command(const std::vector<std::string>& arguments, std::ostream& out,
                 std::ostream& err, const std::filesystem::path& installation, Program program) {
  const std::string name = std::string(traits(program).name) + " --calc: ";
  std::uint64_t position = 0;
  try {
    const CalcRequest req = parse_request(arguments, program);
    out << (program == Program::permpay
                ? result_lines<EmployeeRecord>(installation, req, program, position)
                : result_lines<SubpayRecord>(installation, req, program, position));
    return 0;
  } catch (const BadArguments& e) {
    err << name << e.message << "\n" << usage_text(BatchCommand::calc, program);
    return 2;
  } catch (const ProgramEnd&) {
    err << name << "employee record " << position << ": " << failure_message() << "\n";
    return 1;
  } catch (...) {
    err << name << failure_message() << "\n";
    return 1;
  }
}

}  // namespace payroll
