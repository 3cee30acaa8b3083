/*
 * Checks index bounds at both item counts, clearing, and the refused sizes 0 and 46.
 */
#include "core/records/results.h"

#include <gtest/gtest.h>

#include "core/base/failure.h"

namespace payroll {
namespace {

TEST(ResultsVectorTest, IndexedByItemNumberWithinTheProgramsItems) {
  ResultsVector permpay;
  permpay[0] = 1;
  permpay[44] = 2;
  EXPECT_THROW(permpay[45], RuntimeFault);
  EXPECT_THROW(permpay[-1], RuntimeFault);
  ResultsVector subpay(kSubpayItemCount);
  // Item 38 is the last of 39; storage has 45 places, so the count must set the limit.
  subpay[38] = 3;
  EXPECT_THROW(subpay[39], RuntimeFault);
  permpay.clear();
  EXPECT_EQ(permpay, ResultsVector());
  EXPECT_THROW(ResultsVector(46), RuntimeFault);
  EXPECT_THROW(ResultsVector(0), RuntimeFault);
}

}  // namespace
}  // namespace payroll
