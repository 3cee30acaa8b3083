// Which of the two programs is running: permanent staff or substitute staff. Chosen once at
// start-up; the few texts and rules that differ between them take it as a parameter.
#pragma once

namespace payroll {

enum class Program { permpay, subpay };

}  // namespace payroll
