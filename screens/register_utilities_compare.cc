#include "screens/register_utilities_compare.h"

#include <string>
#include <vector>

#include "core/base/cp737.h"
#include "core/base/numtext.h"
#include "core/base/text.h"
#include "ui/widgets.h"

namespace payroll {

namespace {

constexpr int kRowsPerColumn = 20;
constexpr int kColumnWidth = 26;
constexpr int kTitleWidth = 20;
constexpr int kFirstRow = 3;
constexpr std::uint8_t kBlink = 0x80;

void write_heading(Screen& screen) {
  const std::string service = std::string("Ονομα"_cp) + std::string(" υπηρεσίας"_cp);
  const std::string text = "    " + service + std::string("      Δ      "_cp) + service +
                           std::string("     Δ    "_cp) + service;
  screen.write_text(1, 1, text, screen.attr());
  screen.write_repeated(1, 2, 80, static_cast<std::uint8_t>("─"_cp[0]), screen.attr());
}

// The message row is a window of its own: the grid's window comes back after the key, so
// that the service's counts and everything after them are still drawn where they belong.
void tell_count_mismatch(Screen& screen, const std::string& title, const ServiceFileCounts& c) {
  const WindowState grid = screen.save_state();
  screen.message_row(2);
  screen.write(trim_right(title) + " " + std::to_string(c.employee_records()) + " - " +
               std::to_string(c.register_records));
  press_a_key(screen);
  screen.message_row(1);
  screen.help_row();
  screen.restore_state(grid);
}

}  // namespace

ServiceFileCounts count_service_files(DataFiles& files, std::string_view code) {
  ServiceFileCounts counts;
  const RecordFile employees = files.open_payroll_file(code, BinaryFile::Access::read_only);
  counts.register_records = files.open_register_file(code, BinaryFile::Access::read_only).count();
  std::vector<std::uint8_t> record(employees.record_size());
  for (std::uint64_t n = 0; n < employees.count(); ++n) {
    employees.read(n, record);
    // list_order is the first word of the record in both programs; 0 marks a deleted one.
    if (record[0] == 0 && record[1] == 0)
      ++counts.deleted;
    else
      ++counts.active;
  }
  return counts;
}

void files_overview(Session& s) {
  Screen& screen = s.screen;
  screen.full_screen();
  screen.set_attr(screen.colours().normal);
  screen.clear();
  write_heading(screen);
  std::uint64_t total_active = 0;
  const int count = s.services.count();
  for (int i = 1; i <= count; ++i) {
    const ServicesRecord& service = s.services.at(i);
    const int x = 1 + (i - 1) / kRowsPerColumn * kColumnWidth;
    const int y = kFirstRow + (i - 1) % kRowsPerColumn;
    const std::uint8_t normal = screen.colours().normal;
    screen.write_text(x, y, pad(service.title(), kTitleWidth, 'L'), normal);
    const std::string code = service.service_code();
    if (!s.data().file_exists(code + ".eap")) {
      screen.write_text(x + kTitleWidth, y, "---", normal);
      continue;
    }
    const ServiceFileCounts c = count_service_files(s.data(), code);
    if (c.employee_records() != c.register_records) tell_count_mismatch(screen, service.title(), c);
    screen.write_text(x + kTitleWidth, y, int_text(static_cast<long>(c.active), 3), normal);
    if (c.deleted > 0)
      screen.write_text(x + kTitleWidth + 3, y, int_text(static_cast<long>(c.deleted), 2),
                        normal | kBlink);
    total_active += c.active;
  }
  screen.message_row(2);
  screen.write(std::string("Το αρχείο "_cp) + std::string("των"_cp) + std::string(" υπηρεσιών"_cp) +
               std::string(" περιέχει "_cp) + std::to_string(count) + std::string(" υπηρεσίες"_cp) +
               std::string(" με "_cp) + int_text(static_cast<long>(total_active), 4) +
               std::string(" εκπαιδευτικούς"_cp));
  press_a_key(screen);
  screen.message_row(1);
}

}  // namespace payroll
