/*
 * Turns a list request into a run that can be printed. The constructor prepares what the list will
 * need, from paper, catalogue and header to the computation and, when posting, the register.
 * print() then lends these members to a regular or bonus list, runs it, closes the run's files and
 * returns the number printed. The calculation context is built by a function of its own, which
 * starts from the month's rules and lays the request and start-up options over them.
 */
#include "reports/list_run.h"

#include "reports/list_computation.h"

namespace payroll {

namespace {

// Periods 13, 14 and 15 become 1, 2 and 3, so the BonusKind values must stay in the order of the
// periods. Call it for bonus requests only.
BonusKind bonus_kind(int period) { return static_cast<BonusKind>(period - 12); }
bool is_bonus(const ListRequest& r) { return r.kind == ListKind::bonuses; }

PayItemsCatalogue run_catalogue(const ListRequest& r, const Globals& g) {
  PayItemsCatalogue catalogue = permpay_catalogue({!g.teaching(), g.options.tsay, false});
  if (is_bonus(r)) apply_bonus_item(catalogue);
  return catalogue;
}

std::unique_ptr<PayComputation> run_computation(const ListRequest& r, const Globals& g,
                                                Prompts& prompts) {
  const CalcContext ctx = list_calc_context(r, g);
  if (is_bonus(r)) return std::make_unique<BonusComputation>(bonus_kind(r.period), ctx, prompts);
  return std::make_unique<MonthlyComputation>(ctx, prompts);
}

std::optional<RecordFile> open_register(const ListRequest& r, DataFiles& data,
                                        const ServicesRecord& service) {
  // The register is opened only for a posting run in list mode. Otherwise the empty optional
  // leaves posting_ empty too, and print() passes the list a null pointer.
  if (!r.post || r.mode != ListMode::list) return std::nullopt;
  return data.open_register_file(service.service_code());
}

}  // namespace

CalcContext list_calc_context(const ListRequest& r, const Globals& g) {
  // A bonus period such as 13 is no calendar month, so a bonus takes its month from the globals. A
  // month outside 1 to 12 falls back to January.
  const int month = is_bonus(r) ? g.pay_month : r.period;
  CalcContext ctx = month_context(month >= 1 && month <= 12 ? month : 1, r.year, g.teaching());
  ctx.run = r.run;
  ctx.startup.mish = g.options.mish;
  ctx.startup.tsay = g.options.tsay;
  ctx.startup.ola0 = g.options.ola0;
  ctx.startup.eex1 = g.options.eex1;
  ctx.startup.eex2 = g.options.eex2;
  // Without the ORA option the hourly rate stays as month_context set it.
  if (g.options.ora) ctx.startup.ora = g.hourly_rate_override;
  // The bonus context is derived last, so that it starts from a month context already holding the
  // run and start-up options.
  return is_bonus(r) ? bonus_context(bonus_kind(r.period), r.year, ctx) : ctx;
}

std::string list_output_name(const ListRequest& r, std::string_view service_code) {
  return list_file_name(service_code, is_bonus(r) ? "dor" : "mis");
}

// Members are initialised in the order the class declares them, whatever the order written here.
// paper_ reads model_, and run_files_ reads catalogue_ and header_.list_title, so the class must
// declare those three earlier.
ListRun::ListRun(const ListRequest& request, const ListEnvironment& env,
                 const ServicesRecord& service, RecordFile& employee_records,
                 const ListQuestions& questions)
    : request_(request),
      model_(static_cast<PrinterModel>(env.g.printer_model)),
      paper_(list_paper(env.wide, model_, env.g.options.kenhgram)),
      catalogue_(run_catalogue(request, env.g)),
      header_{env.installation.ministry_heading, !env.g.teaching(), request.year, service,
              list_title(request.period, request.year), std::string(payroll_heading_title()),
              request.run.quarterly},
      employees_per_page_(env.employees_per_page),
      computation_(run_computation(request, env.g, questions.prompts)),
      employees_(employee_records),
      register_records_(open_register(request, env.data, service)),
      run_files_(env.data, env.installation, service, catalogue_,
                 {request.mode == ListMode::list, !env.g.teaching(), is_bonus(request),
                  request.run.quarterly, request.period, request.year, header_.list_title}),
      picker_(questions.picker) {
  // Each layer is built on the one before: the records, the register file over them, then the
  // posting over that file.
  if (register_records_) {
    register_file_.emplace(*register_records_, kPermpayItemCount);
    posting_.emplace(*register_file_, questions.confirm_overwrite);
  }
}

std::size_t ListRun::print(ReportOutput& out, std::function<void(std::size_t, std::size_t)> progress) {
  const ListContext ctx{out, paper_, header_, catalogue_};
  const ListOptions options{request_.mode, request_.scope, request_.run.quarterly,
                            employees_per_page_};
  const ListSources sources{employees_, *computation_, run_files_.hooks(),
                            posting_ ? &*posting_ : nullptr, picker_, std::move(progress)};
  std::unique_ptr<PayrollList> list;
  if (is_bonus(request_)) list = std::make_unique<BonusList>(ctx, options, sources, request_.period);
  else list = std::make_unique<RegularPayrollList>(ctx, options, sources, request_.period);
  list->run();
  // Reached only when the run ends without an exception.
  run_files_.close();
  return static_cast<std::size_t>(list->printed());
}

}  // namespace payroll
