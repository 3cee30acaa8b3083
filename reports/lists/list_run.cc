/*
 * Turns a list request into a printed payroll list and holds back its lasting effects until they
 * are committed. Construction settles the request, takes the service's lock and opens the register
 * if the run needs it. print() chooses where the results come from (a prepared yearly increase, a
 * register slot or a fresh computation) and runs the kind's page layout over the employees.
 * Register postings, employee records and electronic files collect in members meanwhile.
 * summarise() and commit() work on what print() leaves there, so print() comes first, and
 * prepare() may be called before it to learn early whether there is anything to print.
 */
#include "reports/lists/list_run.h"

#include <unistd.h>

#include <stdexcept>
#include <utility>
#include <vector>

#include "core/base/cp737.h"
#include "reports/lists/closed_record_write.h"
#include "reports/lists/differences_analysis.h"
#include "store/program_catalogue.h"
#include "store/subpay_rules_settings.h"
#include "store/program_traits.h"

namespace payroll {

namespace {

// Periods 13 to 15 become the values 1 to 3 (13 - 12 = 1). The cast checks no range, so it is used
// only where is_bonus holds.
BonusKind bonus_kind(int period) { return static_cast<BonusKind>(period - 12); }
bool is_bonus(const ListRequest& r, Program p) { return list_kind(r.kind, p).bonus; }

PayItemsCatalogue run_catalogue(const ListRequest& r, const RunParameters& g,
                                const InstallationSettings& settings) {
  const ListKindRow& kind = list_kind(r.kind, g.program);
  PayItemsCatalogue catalogue = program_catalogue(g, settings, kind.overtime_items);
  if (kind.bonus) apply_bonus_item(catalogue);
  return catalogue;
}

// Analysis mode and a list printed again from the register skip the preparation, even for a kind
// that has one; make_results then serves them like other kinds.
bool prepared_first(const ListRequest& r, Program p) {
  return list_kind(r.kind, p).prepared && r.mode == ListMode::list && !r.from_register;
}

// An empty result means the run has no use for the register, and the constructor then sets up no
// posting. from_register is tested first because it settles the access: such a run opens the file
// read only, whatever its mode.
std::optional<RecordFile> open_register(const ListRequest& r, DataFiles& data,
                                        const ServicesRecord& service) {
  if (r.from_register) return data.open_register_file(service.service_code(), BinaryFile::Access::read_only);
  if (!r.post || r.mode != ListMode::list) return std::nullopt;
  return data.open_register_file(service.service_code());
}

// Checked before any file is opened, so a kind that cannot run leaves nothing behind.
ListRequest checked(ListRequest r, const ListQuestions& q, Program program) {
  // A kind the program has not would otherwise run as its first row, the month's list.
  if (!has_list_kind(r.kind, program))
    throw std::invalid_argument("the program's lists have no list of this kind");
  if (r.from_register) {
    if (!list_kind(r.kind, program).from_register)
      throw std::invalid_argument("the register keeps no list of this kind");
    r.post = false;  // a list printed again from the register never posts
  }
  if (r.kind == ListKind::back_pay) {
    // Each program has its own back-pay screen, and the other program's does not count.
    if (program == Program::subpay ? q.substitute_back_pay == nullptr : q.back_pay == nullptr)
      throw std::invalid_argument("back pay needs its screen");
    r.scope = ListScope::picked;  // back pay is always for chosen employees
  }
  return r;
}

}  // namespace

std::unique_ptr<EmployeeFile> list_employee_file(Program program, RecordFile& records) {
  if (program == Program::subpay) return std::make_unique<SubstituteEmployees>(records);
  return std::make_unique<RecordEmployeeFile>(records);
}

CalcContext list_calc_context(const ListRequest& r, const RunParameters& g) {
  // A bonus period (13..15) is no calendar month, so the payroll month stands in for it. A month
  // outside 1..12 falls back to 1, so month_context gets a valid month in every case.
  const int month = is_bonus(r, g.program) ? g.pay_month : r.period;
  CalcContext ctx = month_context(month >= 1 && month <= 12 ? month : 1, r.year, g.teaching());
  ctx.run = r.run;
  ctx.startup.mish = g.options.mish;
  ctx.startup.tsay = g.options.tsay;
  ctx.startup.ola0 = g.options.ola0;
  ctx.startup.eex1 = g.options.eex1;
  ctx.startup.eex2 = g.options.eex2;
  // The override counts only with its option on; otherwise the context keeps its own value.
  if (g.options.ora) ctx.startup.ora = g.hourly_rate_override;
  // The bonus context is derived from ctx, so this comes last, once the run options and startup
  // words are in it.
  return is_bonus(r, g.program) ? bonus_context(bonus_kind(r.period), r.year, ctx) : ctx;
}

std::string list_output_name(const ListRequest& r, std::string_view service_code,
                             Program program) {
  return list_file_name(service_code, list_kind(r.kind, program).extension);
}

namespace {

std::optional<PspOvertimeHeader> overtime_header(const ListRequest& r,
                                                 const ServicesRecord& service, Program p) {
  // Any other kind gets no overtime header, even if the request carries a title and dates from the
  // dialog.
  if (list_kind(r.kind, p).xml != KindXml::overtime) return std::nullopt;
  return PspOvertimeHeader{r.period,        r.year,           service.title(),
                           service.city(),  service.clearing_officer(), service.eap_code(),
                           r.overtime_title, r.overtime_start, r.overtime_end};
}

}  // namespace

std::string_view no_yearly_increase_text() {
  return "Κανείς δεν έχει ποσό αύξησης έτους"_cp;
}

// Members are initialised in the order the class declares them, and the run depends on it: the
// request is checked first, then the lock is taken, and only then is the register opened. Code
// after the check reads request_ where post matters, since checked() may have cleared it.
// `employee_records` is kept by reference and must outlive the run.
ListRun::ListRun(const ListRequest& request, const ListEnvironment& env,
                 const ServicesRecord& service, RecordFile& employee_records,
                 const ListQuestions& questions)
    : request_(checked(request, questions, env.g.program)),
      env_(env),
      service_(service),
      lock_(env.data.lock_service(service.service_code())),
      questions_(questions),
      model_(env.model),
      paper_(list_paper(env.wide, model_, env.g.options.kenhgram)),
      catalogue_(run_catalogue(request, env.g, env.installation)),
      header_{env.installation.ministry_heading, !env.g.teaching(), request.year, service,
              list_kind(request.kind, env.g.program)
                  .list_title(request.period, request.year, request.overtime_title),
              std::string(list_kind(request.kind, env.g.program).heading_title),
              request.run.quarterly},
      employees_per_page_(env.employees_per_page),
      employee_records_(employee_records),
      employees_(list_employee_file(env.g.program, employee_records)),
      register_records_(open_register(request_, env.data, service)),
      picker_(questions.picker) {
  // Posting is a chain in which each object is built on the one before: records, register file,
  // staged register, posting. Without the first, none of the others exists and print() passes a
  // null posting to the list.
  if (!register_records_) return;
  const int items = traits(env.g.program).item_count;
  register_file_.emplace(*register_records_, items);
  if (request_.from_register) return;  // read only
  staged_register_.emplace(*register_file_, items);
  posting_.emplace(*staged_register_, questions.confirm_overwrite);
}

ListRun::~ListRun() {
  // commit() empties written_ once it succeeds, so this loop finds files only when the run was
  // dropped or its commit threw.
  for (const WrittenFile& file : written_) ::unlink(file.temporary.c_str());
}

bool ListRun::prepare() {
  if (!prepared_first(request_, env_.g.program)) return true;
  // A second call, such as the one print() makes, answers from the stored pieces, so employees are
  // not picked or questions asked twice.
  if (prepared_) return prepared_->has_amounts();
  prepared_.emplace(list_items(env_.g.program).gross);
  const KindInputs inputs{list_calc_context(request_, env_.g),
                          request_,
                          env_.g,
                          questions_.prompts,
                          no_hours_,
                          nullptr,
                          nullptr,
                          {},
                          substitutes(),
                          rules(),
                          nullptr};
  // The computation lives only for this call; what it yields for each employee is kept in
  // prepared_, which later acts as the list's source of results.
  const std::unique_ptr<YearlyIncreasePieces> computation =
      list_kind(request_.kind, env_.g.program).prepared(inputs);
  const auto add = [&](std::size_t n) {
    prepared_->add(n, computation->compute_pieces(n, employees_->read(n)));
  };
  // For picked employees the loop runs the picker to its end, so it has nobody left to offer when
  // the list is printed.
  if (request_.scope == ListScope::all) {
    for (const std::size_t n : employees_in_file_order(*employees_)) add(n);
  } else {
    while (const auto n = picker_ ? picker_->next() : std::nullopt) add(*n);
  }
  return prepared_->has_amounts();
}

SubstituteEmployees* ListRun::substitutes() {
  return dynamic_cast<SubstituteEmployees*>(employees_.get());
}

SubpayRules ListRun::rules() const { return subpay_rules(env_.g.options, env_.installation); }

// The tests go from the most specific source to the general one. The result is a reference to a
// member of the run, so it stays valid after this call.
ResultsSource& ListRun::make_results(ListRunFiles& files, const ListContext& ctx) {
  if (prepared_) {
    // The XML file can be attached only now: the electronic files are opened after the
    // preparation, once it is known that somebody has an amount.
    prepared_->set_xml(files.differences());
    picker_ = &*prepared_;  // "Ορισμένων": the employees picked when it was prepared
    return *prepared_;
  }
  const CalcContext calc = list_calc_context(request_, env_.g);
  const ListKindRow& kind = list_kind(request_.kind, env_.g.program);
  if (request_.from_register) {
    // The kind's computation gives only the employer shares the register does not keep;
    // nothing is asked for them.
    const KindInputs inputs{calc,    request_, env_.g, fixed_answers_, slot_hours_,
                            nullptr, nullptr,  {},     substitutes(), rules(), nullptr};
    slot_results_.emplace(*register_file_, kind.register_slot(request_.period), slot_hours_,
                          kind.computation(inputs), list_items(env_.g.program).employer);
    return *slot_results_;
  }
  KindInputs inputs{calc,
                    request_,
                    env_.g,
                    questions_.prompts,
                    questions_.hours ? *questions_.hours : no_hours_,
                    files.differences(),
                    questions_.back_pay,
                    {},
                    substitutes(),
                    rules(),
                    questions_.substitute_back_pay};
  if (request_.mode == ListMode::analysis) {
    // ctx is captured by copy because the computation is kept in a member and outlives the local
    // context of print().
    inputs.analysis = [ctx](const EmployeeRecord& entitled, const EmployeeRecord& received,
                            const DifferencePiece& piece, const DifferenceColumns& columns) {
      differences_analysis(ctx, entitled, received, piece, columns);
    };
  }
  // Kept in computation_ because print() asks it for each paid employee's record. The two sources
  // above leave it null, so their runs never change the employee file.
  computation_ = kind.computation(inputs);
  return *computation_;
}

std::size_t ListRun::print(ReportOutput& out,
                          std::function<void(std::size_t, std::size_t)> progress) {
  if (!prepare()) return 0;  // nobody has an amount: nothing is written
  const ListKindRow& kind = list_kind(request_.kind, env_.g.program);
  // A list printed again from the register is no payment: it writes no bank list file.
  run_files_.emplace(env_.data, env_.installation, service_, catalogue_,
                     ListRunKind{kind.xml, kind.bank_list && !request_.from_register,
                                 env_.today, request_.mode == ListMode::list, !env_.g.teaching(),
                                 kind.bonus, request_.run.quarterly,
                                 kind.xml_period(request_.period), request_.year,
                                 header_.list_title,
                                 overtime_header(request_, service_, env_.g.program),
                                 env_.g.program, env_.g.options.samonimoi,
                                 env_.g.options.eidika, env_.g.options.teady,
                                 request_.period});
  const ListContext ctx{out, paper_, header_, catalogue_, list_items(env_.g.program)};
  // This must come before the sources are put together below, because it may replace picker_ with
  // the prepared employees.
  ResultsSource& results = make_results(*run_files_, ctx);
  const ListOptions options{request_.mode,       request_.scope,
                            request_.run.quarterly, employees_per_page_,
                            kind.posting,        kind.register_slot(request_.period),
                            request_.period};
  // The employee file takes what a paid employee's computation leaves him with (back pay's
  // entitled data) once the list is through, so an employee picked twice is read as he was
  // when the run began.
  std::vector<std::pair<std::size_t, std::vector<std::uint8_t>>> closed;
  // Collects the record under the employee's number n instead of writing it. A computation that
  // returns no bytes leaves that employee's record alone.
  const auto paid = [this, &closed](std::size_t n) {
    if (computation_)
      if (std::optional<std::vector<std::uint8_t>> record = computation_->record_bytes_once_paid())
        closed.emplace_back(n, std::move(*record));
  };
  const ListSources sources{*employees_, results, run_files_->hooks(),
                            posting_ ? &*posting_ : nullptr, picker_, std::move(progress), paid};
  const std::unique_ptr<PayrollList> list = kind.page_layout(ctx, options, sources, request_);
  list->run();
  // In analysis mode the collected records are dropped, since nobody was actually paid.
  if (request_.mode == ListMode::list) {
    // Every record is checked before any is kept: a record that is not the file's own
    // leaves the employee file as it was.
    std::vector<JournalEntry> writes;
    for (const auto& [n, record] : closed)
      writes.push_back(closed_record_write(n, record, employee_records_.record_size()));
    employee_writes_.insert(employee_writes_.end(), writes.begin(), writes.end());
  }
  printed_ = static_cast<std::size_t>(list->printed());
  net_total_ = list->totals()[list_items(env_.g.program).paid];
  // The files closed here still have their temporary names. From this point written_ answers for
  // them, until commit() places them or the destructor removes them.
  if (printed_ == 0)
    run_files_->abandon();  // nobody listed: no XML or bank list file appears
  else
    written_ = run_files_->close_unplaced();
  return printed_;
}

void ListRun::summarise(RunSummary& summary, const DosPathMapper& names) const {
  summary.employees = printed_;
  if (request_.mode == ListMode::list) summary.total_paid = net_total_;  // an analysis pays nothing
  // run_files_ is empty when print() stopped because nobody had an amount; the summary then gets 0
  // employees and no electronic files.
  if (run_files_)
    for (const std::string& path : run_files_->written()) summary.add_file(names, path);
}

// Gathers the register postings, then the employee records, and the list's own files ahead of the
// electronic ones, into a single RunWrites, so that one commit_run call covers them all.
void ListRun::commit(std::vector<WrittenFile> list_files) {
  RunWrites run;
  if (staged_register_) run.writes = staged_register_->writes();
  run.writes.insert(run.writes.end(), employee_writes_.begin(), employee_writes_.end());
  run.outputs = std::move(list_files);
  run.outputs.insert(run.outputs.end(), written_.begin(), written_.end());
  commit_run(env_.data, service_.service_code(), run);
  // Cleared only after commit_run has returned. If it throws, written_ still names the temporary
  // files and the destructor removes them.
  employee_writes_.clear();
  written_.clear();
}

}  // namespace payroll
