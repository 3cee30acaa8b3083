// The substitute staff of the demo office that `subpay --init DIR --demo` writes: for each
// demo service the first employees of the permpay demo (their names, identifiers, branch,
// grade, family allowance and income tax) taken on as substitutes for the school year that
// holds `today`, with the substitutes' own fields: appointment and release dates, ΙΚΑ
// package, a reduced timetable and an instalment here and there. Deterministic for a given
// school year; nothing fails.
#pragma once

#include <vector>

#include "core/base/date.h"
#include "store/run_parameters.h"
#include "variants/subpay/subpay_record.h"

namespace payroll {

/// The school year holding `today` starts in September of this year.
int school_year_start(Date today);

/// The substitutes of demo service `service_index` (0-based, as demo_services(kind)),
/// numbered as the file numbers them (record_no = position + 1, list orders 1..n).
std::vector<SubpayRecord> demo_substitutes(StaffKind kind, int service_index, Date today);

/// `count` generated substitutes in one service for benchmarks: the generated permanent
/// staff of the same count taken on as the demo's substitutes are, their terms in turn.
/// std::invalid_argument above 65535 (the orders are 16-bit).
std::vector<SubpayRecord> benchmark_substitutes(std::size_t count, Date today);

}  // namespace payroll
