// The pay-items catalogue: name, budget code (KAE) and wide-list column header of every pay
// item, numbered as the results vector is. It is rebuilt from the built-in default table
// every time (start-up, change of staff kind or options), never changed in place, so
// switching back to teaching staff restores the default names. Nothing of it is stored.
//
// Built-in capacities: name text[17], code text[5], header text[22]. The header table has
// item_count + 3 rows: rows 0..2 head the identity columns, row i + 3 heads item i.
// An item or row outside the table throws std::out_of_range.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace payroll {

/// One entry of a catalogue; the texts are code-page-737 literals with static storage.
struct PayItem {
  std::string_view name;
  std::string_view code;
  std::string_view header;
};

class PayItemsCatalogue {
 public:
  static constexpr std::size_t kNameCapacity = 17;
  static constexpr std::size_t kCodeCapacity = 5;
  static constexpr std::size_t kHeaderCapacity = 22;
  static constexpr int kIdentityHeaderRows = 3;

  explicit PayItemsCatalogue(std::span<const PayItem> default_table);

  int item_count() const { return static_cast<int>(items_.size()); }
  std::string_view item_name(int item) const { return at(item).name; }
  /// The code as stored; blank codes are spaces of varying length.
  std::string_view item_code(int item) const { return at(item).code; }
  std::string_view column_header(int item) const { return at(item).header; }
  /// False for a code of spaces (totals, items without a budget code).
  bool has_code(int item) const;
  /// The code the electronic files carry for the item (differs from item_code only in the
  /// TSAY variant, for the ΤΕΑΔΥ items).
  std::string_view electronic_code(int item) const;
  /// Row 0..item_count + 2 of the header table.
  std::string_view header_row(int row) const;

  /// Replaces an entry; its electronic code follows the new code.
  void set_item(int item, const PayItem& entry) {
    at(item) = entry;
    electronic_codes_[index(item)] = entry.code;
  }
  /// Replaces an entry with texts that are not literals (an installation's overrides): the
  /// catalogue keeps them, shared by its copies, for as long as any copy lives.
  void set_item_kept(int item, std::string name, std::string code, std::string header);
  void set_name(int item, std::string_view name) { at(item).name = name; }
  void set_header(int item, std::string_view header) { at(item).header = header; }
  void set_electronic_code(int item, std::string_view code) { electronic_codes_.at(index(item)) = code; }

 private:
  std::size_t index(int item) const;
  const PayItem& at(int item) const { return items_[index(item)]; }
  PayItem& at(int item) { return items_[index(item)]; }

  std::string_view keep(std::string text);

  std::vector<PayItem> items_;
  std::vector<std::string_view> electronic_codes_;
  std::vector<std::shared_ptr<const std::string>> kept_texts_;  // what set_item_kept's views see
};

/// Staff kind and start-up options that change the permpay catalogue, applied in the order
/// of the fields: administrative staff, then TSAY, then the overtime view.
struct CatalogueOptions {
  bool administrative = false;
  bool tsay = false;
  /// The register's overtime slots: items 0..2 are hours, hourly rate and amount.
  bool overtime = false;
};

/// The 45-item default table of permpay with its variants applied ("reset catalogue").
PayItemsCatalogue permpay_catalogue(const CatalogueOptions& options);

/// Names items 0, 1 and 2 as the overtime slots use them (both programs).
void apply_overtime_view(PayItemsCatalogue& catalogue);

}  // namespace payroll
