/*
 * Draws one service's files as a list, waits for a key and applies it to the highlighted file,
 * until Esc or until no file is left. run() repeats draw(), choose() and act(), and act() passes
 * the entry on to the view, print, delete, bank menu, charges or merge step. These steps share
 * listing_ and item_; those that change the folder finish with reload(), which replaces listing_
 * and so ends the life of references into it. The charge, the output and the list title go into
 * the caller's context, because the screen object lives for one call.
 */
#include "screens/bank_file_screen.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "core/base/cp737.h"
#include "core/base/numtext.h"
#include "core/base/text.h"
#include "exports/bank_charges.h"
#include "exports/bank_file_list.h"
#include "exports/bank_file_print.h"
#include "exports/bank_files.h"
#include "exports/bank_merge.h"
#include "platform/files.h"
#include "platform/keys.h"
#include "screens/bank_file_view.h"
#include "screens/bank_merge_dialog.h"
#include "screens/run_summary_screen.h"
#include "shell/report_file_output.h"
#include "store/run_summary.h"
#include "ui/colours.h"
#include "ui/report_preview.h"
#include "ui/widgets.h"

namespace payroll {
namespace {

constexpr int kListX = 7;
constexpr int kListY = 3;
// The length of an entry_line(): 1 + 4 + 2 + 25 + 2 + 17 + 2 + 14 = 67. The highlight bar uses it
// too, so a changed column must be counted here.
constexpr int kEntryWidth = 67;
constexpr int kWarningRow = kListY + kListedBankFiles;

// The letter must be in CP737 already and not empty. Greek letters lie above 127 there, so without
// the unsigned cast a signed char would give a negative number that matches no key.
int greek(std::string_view letter) { return static_cast<std::uint8_t>(letter[0]); }

/// The keys that end the choice, as choose() upper-cases them.
const std::vector<int>& action_keys() {
  // Latin E and Greek Ε look alike but have different codes, so both are listed. A letter handled
  // in act() must also stand here, or the choice does not end on it.
  static const std::vector<int> keys = {
      keys::kEnter,  'E', greek("Ε"_cp), 'T', greek("Τ"_cp), '2', 'D',
      greek("Δ"_cp), 'B', greek("Β"_cp), 'K', greek("Κ"_cp), 'A', greek("Α"_cp)};
  return keys;
}

// A colour marker goes before each piece, so key names and their labels alternate in two colours
// within one string.
std::string help_text() {
  std::string text;
  auto add = [&text](bool highlighted, std::string_view piece) {
    text += highlighted ? kHelpHighlight : kHelpNormal;
    text += piece;
  };
  add(true, "Enter");
  add(false, " Σήμανση "_cp);
  add(true, "Ε"_cp);
  add(false, " Οθόνη "_cp);
  add(true, "Τ"_cp);
  add(false, ",");
  add(true, "2");
  add(false, " Εκτύπ. "_cp);
  add(true, "Δ"_cp);
  add(false, " Διαγρ. "_cp);
  add(true, "Β"_cp);
  add(false, " Τράπεζα "_cp);
  add(true, "Κ"_cp);
  add(false, " Κρατ. "_cp);
  add(true, "Α"_cp);
  add(false, " Συνένωση "_cp);
  add(true, "Esc");
  return text;
}

std::string entry_line(const BankFileEntry& e, Date today) {
  return " " + pad(e.extension, 4, 'L') + "  " + pad(e.description, 25, 'L') + "  " +
         file_date_text(e.stamp, today) + "  " + mark_text(e);
}

std::vector<std::string> read_lines(const std::string& host_path) {
  TextFile file = TextFile::open_read(host_path);
  std::vector<std::string> lines;
  while (std::optional<std::string> line = file.read_line()) lines.push_back(std::move(*line));
  return lines;
}

// Keeps line ends and printer sequences as they are, unlike read_lines(), because the view lays
// out the raw bytes and recognises the sequences itself.
std::string read_bytes(const std::string& host_path) {
  const BinaryFile file = BinaryFile::open(host_path, BinaryFile::Access::read_only);
  std::string bytes(file.size(), '\0');
  file.read_at(0, {reinterpret_cast<std::uint8_t*>(bytes.data()), bytes.size()});
  return bytes;
}

class BankFileScreen {
 public:
  // folder_ is initialised from c_, so c_ must stay declared above it. reload() runs in the body,
  // when listing_ and item_ have their starting values.
  BankFileScreen(Screen& screen, BankFileScreenContext& context)
      : screen_(screen), c_(context), folder_(c_.bank.paths->current_host_folder()) {
    reload();
  }

  void run() {
    // The message is for a service that had no file on entry. When the last file is deleted later,
    // the loop condition ends the screen without it.
    if (listing_.entries.empty()) {
      refuse_and_wait(screen_, "Δεν υπάρχουν αρχεία για την υπηρεσία αυτή"_cp);
      return;
    }
    while (!listing_.entries.empty()) {
      draw();
      const int key =
          choose(screen_, kListX, kListY, kEntryWidth, 1, 1, count(), action_keys(), item_);
      if (key == keys::kEsc) return;
      act(key, listing_.entries[static_cast<std::size_t>(item_ - 1)]);
    }
  }

 private:
  int count() const { return static_cast<int>(listing_.entries.size()); }
  // Names are held in CP737, as the screen shows them, while the host's file system is given
  // UTF-8.
  std::string host_path(const BankFileEntry& e) const {
    return folder_ + "/" + cp737_to_utf8(e.name);
  }

  /// Reads the folder again, keeping the marks and the highlighted file.
  void reload() {
    // A copy, because the assignment to listing_ below destroys the old entries while their marks
    // and the highlighted name are still needed.
    const std::vector<BankFileEntry> before = listing_.entries;
    const std::string current =
        item_ >= 1 && item_ <= count() ? before[static_cast<std::size_t>(item_ - 1)].name : "";
    listing_ = list_bank_files(folder_, c_.service_code);
    for (BankFileEntry& e : listing_.entries) {
      auto old = std::find_if(before.begin(), before.end(),
                              [&e](const BankFileEntry& b) { return b.name == e.name; });
      // Marks are matched by name. A name that now belongs to another kind of file does not
      // inherit one.
      if (old != before.end() && e.kind == BankFileKind::bank_list) e.mark = old->mark;
    }
    auto same = std::find_if(listing_.entries.begin(), listing_.entries.end(),
                             [&current](const BankFileEntry& e) { return e.name == current; });
    if (same != listing_.entries.end())
      item_ = static_cast<int>(same - listing_.entries.begin()) + 1;
    // If the highlighted file is gone its position stays, so the next file moves under the bar;
    // deleting the last of three takes item_ from 3 to 2. max(1, ...) keeps the bounds of clamp
    // valid for an empty list.
    item_ = std::clamp(item_, 1, std::max(1, count()));
  }

  void draw() {
    const std::uint8_t normal = screen_.colours().normal;
    screen_.full_screen();
    for (int row = 2; row <= 24; ++row) screen_.write_repeated(1, row, kScreenColumns, ' ', normal);
    screen_.write_text(kListX, 2, pad(c_.service_name, kEntryWidth, 'C'), screen_.colours().title);
    for (int i = 0; i < count(); ++i)
      screen_.write_text(kListX, kListY + i,
                         entry_line(listing_.entries[static_cast<std::size_t>(i)], c_.bank.today),
                         normal);
    if (listing_.more)
      screen_.write_text(kListX, kWarningRow, " ΠΡΟΣΟΧΗ : Υπάρχουν και άλλα αρχεία ... "_cp,
                         screen_.colours().alert);
    help_line(screen_, help_text());
  }

  // The bank_list condition is part of the key test, so B on a text file matches no branch and
  // reaches the beep. Each branch returns at once, since e may be gone after a reload().
  void act(int key, BankFileEntry& e) {
    const bool bank_list = e.kind == BankFileKind::bank_list;
    if (key == keys::kEnter && bank_list) return mark(e);
    if (key == 'E' || key == greek("Ε"_cp))
      return view_file(screen_, e.name, lay_out_file(read_bytes(host_path(e)), c_.sequences));
    if (key == 'T' || key == greek("Τ"_cp)) return print(e, bank_list, false);
    if (key == '2') return print(e, true, true);
    if (key == 'D' || key == greek("Δ"_cp)) return remove(e);
    if ((key == 'B' || key == greek("Β"_cp)) && bank_list) return bank_menu_on(e);
    if ((key == 'K' || key == greek("Κ"_cp)) && bank_list) return charges_file(e);
    if (key == 'A' || key == greek("Α"_cp)) return merge();
    beep(screen_);
  }

  void mark(BankFileEntry& e) {
    e.mark = (e.mark + 1) % 3;
    // The title follows the latest Enter, including the one that turns the mark back to 0.
    c_.list_title = e.description;
  }

  void print(const BankFileEntry& e, bool as_bank_list, bool double_spaced) {
    // Read before the printer is asked for, so a file that cannot be read fails with no print job
    // begun.
    const std::vector<std::string> lines = read_lines(host_path(e));
    std::unique_ptr<ReportOutput> printer = c_.outputs.printer();
    if (!printer) return;  // the wait for the printer was abandoned
    if (as_bank_list)
      print_as_bank_list(lines, *printer, c_.kenhgram, double_spaced);
    else
      print_plain_file(lines, *printer);
  }

  void remove(const BankFileEntry& e) {
    screen_.message_row(1);
    screen_.write(" Εισαι σίγουρος  ; (N/O)"_cp);
    // N stands for yes (Ναι) and O for no (Όχι).
    const bool sure = yes_no(screen_);
    screen_.message_row(1);
    if (!sure) return;
    delete_file(host_path(e));
    reload();
  }

  void bank_menu_on(const BankFileEntry& e) {
    // A copy, so the list file set for this menu does not stay behind in the shared context.
    BankMenuContext bank = c_.bank;
    bank.list_file = e.name;
    bank_menu(screen_, bank);
    reload();
  }

  /// The charge asked on the message line (Enter alone keeps it); false on Esc.
  bool ask_charge() {
    screen_.message_row(1);
    screen_.write(" Ποσό κράτησης : "_cp);
    const std::optional<double> entered = read_amount_with_default(screen_, 8, c_.charge);
    screen_.message_row(1);
    if (!entered) return false;
    // The sign is tested on the rounded amount, the same value that is stored. A refused answer
    // leaves the earlier charge in place.
    const double typed = round_cents(*entered);
    if (typed < 0) {
      beep(screen_);  // a negative charge would add to the transfers
      return false;
    }
    c_.charge = typed;
    return true;
  }

  // The list is complete in memory before the output is opened, which matters when the highlighted
  // file is itself the ".kra" about to be replaced.
  void charges_file(const BankFileEntry& e) {
    if (!ask_charge()) return;
    BankList list;
    try {
      list = read_bank_list_file(e.name, *c_.bank.paths);
    } catch (const BankFileRefused& refusal) {
      return show_bank_refusal(screen_, refusal);
    }
    if (list.entries.empty()) return show_run_summary(screen_, RunSummary{});  // no file
    const std::string name = c_.service_code + ".kra";
    std::unique_ptr<ReportOutput> out = c_.outputs.file(name);
    write_charges_file(*out, c_.service_name, list, c_.charge);
    // Ends the output here, so the file is finished before the summary names it and the folder is
    // read again.
    out.reset();
    RunSummary summary;
    summary.employees = list.entries.size();
    summary.add_file(*c_.bank.paths, c_.bank.paths->map_output(name).path);
    show_run_summary(screen_, summary);
    reload();
  }

  void merge() {
    // Pointers into listing_, valid until reload(), which therefore comes last. They follow the
    // order of the list, not the order of marking.
    std::vector<BankFileEntry*> marked;
    for (BankFileEntry& e : listing_.entries)
      if (e.mark != 0) marked.push_back(&e);
    if (marked.empty()) {
      refuse_and_wait(screen_, "Δεν υπάρχουν σημειωμένα αρχεία (Enter)"_cp);
      return;
    }
    MergeChoices choices{c_.merge_output, c_.charge, c_.list_title};
    if (!edit_merge_dialog(screen_, choices)) return;
    // Output and charge are remembered for the next merge; an edited title serves this summary
    // alone.
    c_.merge_output = choices.output;
    c_.charge = choices.charge;
    // The lists are read before the output is opened: a marked "<code>.sum" is read whole
    // before a new summary of that name replaces it.
    std::vector<MarkedBankList> lists;
    try {
      for (const BankFileEntry* e : marked)
        lists.push_back({read_bank_list_file(e->name, *c_.bank.paths), e->mark == 2});
    } catch (const BankFileRefused& refusal) {
      return show_bank_refusal(screen_, refusal);  // the marks stay, to unmark the list refused
    }
    const std::vector<MergedPerson> people = merge_bank_lists(lists, choices.charge);
    if (people.empty() && choices.output == kOutputFile) {
      for (BankFileEntry* e : marked) e->mark = 0;
      show_run_summary(screen_, RunSummary{});  // nobody to pay: no summary file
      return reload();
    }
    std::unique_ptr<ReportOutput> out =
        open_destination(choices.output, c_.outputs, c_.service_code + ".sum");
    if (!out) return;  // the wait for the printer was abandoned: the marks stay
    for (BankFileEntry* e : marked) e->mark = 0;
    const SummaryOutput kind = choices.output == kOutputFile      ? SummaryOutput::file
                               : choices.output == kOutputPrinter ? SummaryOutput::printer
                                                                  : SummaryOutput::screen;
    const double deposits = write_merged_summary(*out, kind, c_.service_name, choices.title, people);
    preview_report(screen_, *out);
    RunSummary summary;  // the summary file, with its PDF on the printer model "PDF"
    // Must come before out.reset(), as the cast pointer refers to the same object. Other outputs
    // give null and add no file to the summary.
    if (auto* file = dynamic_cast<ReportFileOutput*>(out.get())) file->name_in(summary, *c_.bank.paths);
    out.reset();
    if (choices.output == kOutputFile) {
      summary.employees = people.size();
      summary.total_paid = deposits;
      show_run_summary(screen_, summary);
    }
    reload();
  }

  Screen& screen_;
  BankFileScreenContext& c_;
  std::string folder_;
  BankFileListing listing_;
  // Counts from 1, so entries are reached with item_ - 1.
  int item_ = 1;
};

}  // namespace

void bank_file_screen(Screen& screen, BankFileScreenContext& context) {
  // The state is saved before full_screen() changes the window. Leaving goes in reverse: full
  // window, saved cells, then the caller's state.
  const WindowState state = screen.save_state();
  screen.full_screen();
  const std::vector<Cell> area = screen.save_area();
  BankFileScreen(screen, context).run();
  screen.full_screen();
  screen.restore_area(area);
  screen.restore_state(state);
}

}  // namespace payroll
