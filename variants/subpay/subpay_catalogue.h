// The 39-item pay-items catalogue of subpay (items 0..38), rebuilt from its built-in table
// every time like the permpay catalogue (core/records/catalogue.h), with the variants of
// its option words applied in this order: EIDIKA (the provident-fund names of items 19,
// 22, 23 and 30), TEADY (item 22 "ΤΕΑΔΥ"), EPOXI (the installation's overrides), then the
// overtime view of the register's overtime slots. permpay's staff-kind and TSAY variants do
// not apply: subpay's table already carries the administrative names of items 6 and 7.
#pragma once

#include <string>
#include <vector>

#include "core/records/catalogue.h"

namespace payroll {

/// One EPOXI override of the installation settings: item `item` takes these texts (cp737).
struct CatalogueOverride {
  int item = 0;
  std::string name;
  std::string code;
  std::string header;
};

struct SubpayCatalogueOptions {
  bool eidika = false;
  bool teady = false;
  /// The EPOXI overrides; empty without EPOXI or when the installation lists none.
  std::vector<CatalogueOverride> epoxi;
  /// The register's overtime slots: items 0..2 are hours, hourly rate and amount.
  bool overtime = false;
};

/// subpay's default table with the variants of `options`. An override of an item outside
/// 0..38 throws std::out_of_range.
PayItemsCatalogue subpay_catalogue(const SubpayCatalogueOptions& options);

/// The default table, with the overtime view when `overtime` is set.
PayItemsCatalogue subpay_catalogue(bool overtime);

}  // namespace payroll
