#include "reports/lists/list_run.h"

#include <unistd.h>

#include <stdexcept>
#include <utility>
#include <vector>

#include "core/base/cp737.h"
#include "core/calc/special_fees.h"
#include "reports/lists/differences_analysis.h"
#include "reports/lists/kind_computations.h"
#include "reports/lists/list_computation.h"
#include "store/options.h"

namespace payroll {

namespace {

BonusKind bonus_kind(int period) { return static_cast<BonusKind>(period - 12); }
bool is_bonus(const ListRequest& r) { return r.kind == ListKind::bonuses; }

PayItemsCatalogue run_catalogue(const ListRequest& r, const Globals& g) {
  PayItemsCatalogue catalogue =
      permpay_catalogue({!g.teaching(), g.options.tsay, r.kind == ListKind::overtime});
  if (is_bonus(r)) apply_bonus_item(catalogue);
  return catalogue;
}

YearlyIncreaseSetup yearly_increase_setup(const ListRequest& r, const Globals& g) {
  return {r.period, r.year, argument_given(g.arguments, "DORO"), g.options.oxita};
}

bool prepared_first(const ListRequest& r) {
  return r.kind == ListKind::yearly_increase && r.mode == ListMode::list;
}

std::unique_ptr<PayComputation> run_computation(const ListRequest& r, const Globals& g,
                                                Prompts& prompts, OvertimeHours& hours,
                                                DifferencesXml* xml) {
  const CalcContext ctx = list_calc_context(r, g);
  switch (r.kind) {
    case ListKind::regular:
      return std::make_unique<MonthlyComputation>(ctx, prompts);
    case ListKind::bonuses:
      return std::make_unique<BonusComputation>(bonus_kind(r.period), ctx, prompts);
    case ListKind::strike:
      return std::make_unique<StrikeComputation>(ctx, prompts);
    case ListKind::special_fees:
      return std::make_unique<SpecialFeesComputation>(
          ctx, g.options.three ? kSpecialFeesAmountThree : kSpecialFeesAmount, prompts);
    case ListKind::yearly_increase:
      return std::make_unique<YearlyIncreaseComputation>(ctx, yearly_increase_setup(r, g),
                                                         prompts, xml);
    case ListKind::overtime:
      return std::make_unique<OvertimeComputation>(
          ctx, OvertimeRate{r.overtime_end, g.options.front}, hours, prompts);
    case ListKind::back_pay:
      break;
  }
  return nullptr;  // refused by built() before
}

std::unique_ptr<PayrollList> make_list(const ListRequest& r, const ListContext& ctx,
                                       const ListOptions& options, const ListSources& sources) {
  switch (r.kind) {
    case ListKind::bonuses:
      return std::make_unique<BonusList>(ctx, options, sources, r.period);
    case ListKind::strike:
      return std::make_unique<StrikeList>(ctx, options, sources, r.period);
    case ListKind::special_fees:
      return std::make_unique<SpecialFeesList>(ctx, options, sources);
    case ListKind::overtime:
      return std::make_unique<OvertimeList>(ctx, options, sources);
    case ListKind::yearly_increase:
    case ListKind::back_pay:
      return std::make_unique<DifferencesList>(ctx, options, sources, r.kind, r.period);
    case ListKind::regular:
      break;
  }
  return std::make_unique<RegularPayrollList>(ctx, options, sources, r.period);
}

std::optional<RecordFile> open_register(const ListRequest& r, DataFiles& data,
                                        const ServicesRecord& service) {
  if (!r.post || r.mode != ListMode::list) return std::nullopt;
  return data.open_register_file(service.service_code());
}

// Checked before any file is opened, so a kind that cannot run leaves nothing behind.
ListRequest checked(ListRequest r, const ListQuestions& q) {
  if (r.kind == ListKind::back_pay) {
    if (q.back_pay == nullptr) throw std::invalid_argument("back pay needs its screen");
    r.scope = ListScope::picked;  // back pay is always for chosen employees
  }
  return r;
}

}  // namespace

CalcContext list_calc_context(const ListRequest& r, const Globals& g) {
  const int month = is_bonus(r) ? g.pay_month : r.period;
  CalcContext ctx = month_context(month >= 1 && month <= 12 ? month : 1, r.year, g.teaching());
  ctx.run = r.run;
  ctx.startup.mish = g.options.mish;
  ctx.startup.tsay = g.options.tsay;
  ctx.startup.ola0 = g.options.ola0;
  ctx.startup.eex1 = g.options.eex1;
  ctx.startup.eex2 = g.options.eex2;
  if (g.options.ora) ctx.startup.ora = g.hourly_rate_override;
  return is_bonus(r) ? bonus_context(bonus_kind(r.period), r.year, ctx) : ctx;
}

std::string list_output_name(const ListRequest& r, std::string_view service_code) {
  return list_file_name(service_code, kind_extension(r.kind));
}

namespace {

std::optional<PspOvertimeHeader> overtime_header(const ListRequest& r,
                                                 const ServicesRecord& service) {
  if (r.kind != ListKind::overtime) return std::nullopt;
  return PspOvertimeHeader{r.period,        r.year,           service.title(),
                           service.city(),  service.clearing_officer(), service.eap_code(),
                           r.overtime_title, r.overtime_start, r.overtime_end};
}

}  // namespace

std::string_view no_yearly_increase_text() {
  return "Κανείς δεν έχει ποσό αύξησης έτους"_cp;
}

ListRun::ListRun(const ListRequest& request, const ListEnvironment& env,
                 const ServicesRecord& service, RecordFile& employee_records,
                 const ListQuestions& questions)
    : request_(checked(request, questions)),
      env_(env),
      service_(service),
      lock_(env.data.lock_service(service.service_code())),
      questions_(questions),
      model_(static_cast<PrinterModel>(env.g.printer_model)),
      paper_(list_paper(env.wide, model_, env.g.options.kenhgram)),
      catalogue_(run_catalogue(request, env.g)),
      header_{env.installation.ministry_heading, !env.g.teaching(), request.year, service,
              kind_list_title(request.kind, request.period, request.year, request.overtime_title),
              std::string(kind_heading_title(request.kind)), request.run.quarterly},
      employees_per_page_(env.employees_per_page),
      employee_records_(employee_records),
      employees_(employee_records),
      register_records_(open_register(request, env.data, service)),
      picker_(questions.picker) {
  if (register_records_) {
    register_file_.emplace(*register_records_, kPermpayItemCount);
    staged_register_.emplace(*register_file_, kPermpayItemCount);
    posting_.emplace(*staged_register_, questions.confirm_overwrite);
  }
}

ListRun::~ListRun() {
  for (const WrittenFile& file : written_) ::unlink(file.temporary.c_str());
}

bool ListRun::prepare() {
  if (!prepared_first(request_)) return true;
  if (prepared_) return prepared_->has_amounts();
  prepared_.emplace();
  YearlyIncreaseComputation computation(list_calc_context(request_, env_.g),
                                        yearly_increase_setup(request_, env_.g),
                                        questions_.prompts, nullptr);
  const auto add = [&](std::size_t n) {
    prepared_->add(n, computation.compute_pieces(employees_.read(n)));
  };
  if (request_.scope == ListScope::all) {
    for (const std::size_t n : employees_in_file_order(employees_)) add(n);
  } else {
    while (const auto n = picker_ ? picker_->next() : std::nullopt) add(*n);
  }
  return prepared_->has_amounts();
}

void ListRun::make_computation(ListRunFiles& files) {
  if (prepared_) {
    prepared_->set_xml(files.differences());
    picker_ = &*prepared_;  // "Ορισμένων": the employees picked when it was prepared
    return;
  }
  if (request_.kind == ListKind::back_pay) {
    auto back_pay = std::make_unique<BackPayComputation>(
        list_calc_context(request_, env_.g), request_.period, request_.year,
        env_.g.options.oxita, *questions_.back_pay, questions_.prompts, files.differences());
    back_pay_ = back_pay.get();
    computation_ = std::move(back_pay);
  } else {
    computation_ = run_computation(request_, env_.g, questions_.prompts,
                                   questions_.hours ? *questions_.hours : no_hours_,
                                   files.differences());
    yearly_increase_ = dynamic_cast<YearlyIncreaseComputation*>(computation_.get());
  }
}

std::size_t ListRun::print(ReportOutput& out,
                          std::function<void(std::size_t, std::size_t)> progress) {
  if (!prepare()) return 0;  // nobody has an amount: nothing is written
  run_files_.emplace(env_.data, env_.installation, service_, catalogue_,
                     ListRunKind{request_.kind, env_.today, request_.mode == ListMode::list,
                                 !env_.g.teaching(), is_bonus(request_), request_.run.quarterly,
                                 request_.period, request_.year, header_.list_title,
                                 overtime_header(request_, service_)});
  make_computation(*run_files_);
  PayComputation& computation =
      prepared_ ? static_cast<PayComputation&>(*prepared_) : *computation_;
  const ListContext ctx{out, paper_, header_, catalogue_};
  const ListOptions options{request_.mode, request_.scope, request_.run.quarterly,
                            employees_per_page_};
  const ListSources sources{employees_, computation, run_files_->hooks(),
                            posting_ ? &*posting_ : nullptr, picker_, std::move(progress)};
  if (request_.mode == ListMode::analysis) {
    const PieceAnalysis analysis = [ctx](const EmployeeRecord& entitled,
                                         const EmployeeRecord& received,
                                         const DifferencePiece& piece, const PieceVectors& v) {
      differences_analysis(ctx, entitled, received, piece, v);
    };
    if (back_pay_) back_pay_->set_analysis(analysis);
    if (yearly_increase_) yearly_increase_->set_analysis(analysis);
  }
  const std::unique_ptr<PayrollList> list = make_list(request_, ctx, options, sources);
  std::vector<std::pair<std::size_t, EmployeeRecord>> closed;
  if (back_pay_) {
    static_cast<DifferencesList&>(*list).on_paid(
        [this, &closed](std::size_t n) { closed.emplace_back(n, *back_pay_->closed_record()); });
  }
  list->run();
  // The employee file takes the entitled data once the list is through, so an employee
  // picked twice is read as he was when the run began.
  if (request_.mode == ListMode::list) {
    const std::size_t size = employee_records_.record_size();
    for (const auto& [n, record] : closed) {
      const auto bytes = record.bytes().first(size);
      employee_writes_.push_back({JournalFile::employee_file, static_cast<std::uint32_t>(n), 0,
                                  static_cast<std::uint64_t>(n) * size,
                                  std::string(bytes.begin(), bytes.end())});
    }
  }
  printed_ = static_cast<std::size_t>(list->printed());
  net_total_ = list->totals()[item::net];
  if (printed_ == 0)
    run_files_->abandon();  // nobody listed: no XML or bank list file appears
  else
    written_ = run_files_->close_unplaced();
  return printed_;
}

void ListRun::summarise(RunSummary& summary, const DosPathMapper& names) const {
  summary.employees = printed_;
  if (request_.mode == ListMode::list) summary.total_paid = net_total_;  // an analysis pays nothing
  if (run_files_)
    for (const std::string& path : run_files_->written()) summary.add_file(names, path);
}

void ListRun::commit(std::vector<WrittenFile> list_files) {
  RunWrites run;
  if (staged_register_) run.writes = staged_register_->writes();
  run.writes.insert(run.writes.end(), employee_writes_.begin(), employee_writes_.end());
  run.outputs = std::move(list_files);
  run.outputs.insert(run.outputs.end(), written_.begin(), written_.end());
  commit_run(env_.data, service_.service_code(), run);
  employee_writes_.clear();
  written_.clear();
}

}  // namespace payroll
