// Test helpers of the run summary: a temporary installation holding a month's list, XML and
// bank list files, and the summary of a month that names them.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>

#include "platform/dos_path.h"
#include "platform/testing_temp_folder.h"
#include "store/run_summary.h"

namespace payroll::testing {

struct RunSummaryTest : ::testing::Test {
  RunSummaryTest() : names(DosPathSettings{dir.path(), "", {}}) {
    dir.write("sxoleia/prints/DIM1VOL.mis", "list");
    dir.write("xml/DIM1VOL ΙΑΝΟΥΑΡΙΟΣ 2027.xml", "<x/>");
    dir.write("sxoleia/prints/DIM1VOL.el1", "bank");
  }
  RunSummary month(std::size_t employees) const {
    RunSummary s;
    s.employees = employees;
    s.total_paid = 23456.785;
    for (const char* f : {"sxoleia/prints/DIM1VOL.mis", "xml/DIM1VOL ΙΑΝΟΥΑΡΙΟΣ 2027.xml",
                          "sxoleia/prints/DIM1VOL.el1"})
      s.add_file(names, dir / f);
    return s;
  }
  TempFolder dir;
  DosPathMapper names;
};

}  // namespace payroll::testing
