/*
 * Reads, checks and writes the installation's settings file of "key = value" lines. The table
 * kKeys drives both directions: parsing starts from the built-in defaults and overwrites the
 * fields named in the file, formatting writes out each row with its comment. The pay items
 * overridden under EPOXI are numbered keys outside the table and take their own path. Text for
 * screen or paper is held in the Greek code page and is UTF-8 in the file. The first bad line ends
 * parsing with a SettingsError that names file and line.
 */
#include "store/installation_settings.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "core/base/cp737.h"
#include "platform/printer.h"
#include "store/scramble.h"
#include "store/secret.h"
#include "store/whole_file.h"

namespace payroll {
namespace {

using Accessor = std::string& (*)(InstallationSettings&);

/// A value's check beyond the code page: empty when it is good, else what is wrong.
using Check = std::string (*)(std::string_view value);

// One row per setting. A new setting needs a row here to be read and written, and a value in
// default_installation_settings if its default is not empty.
struct Key {
  std::string_view name;
  // The writer puts "# " before the first line only, so each further line must bring its own, or
  // the file could not be read back.
  std::string_view comment;
  // Returns a reference to the field, so the same accessor serves for reading and for storing.
  Accessor field;
  bool cp737;  // shown on screen or paper: converted from the file's UTF-8
  // Runs on the converted value; its text continues a message that starts with the quoted key
  // name.
  Check check = nullptr;
};

// An empty value is refused too, since it does not parse as a number.
std::string positive_number(std::string_view value) {
  double d = 0;
  return parse_setting_number(value, d) && d > 0 ? "" : "is not a number above 0";
}

// Zero must pass here, because the built-in leave_days_per_30 is "0.0".
std::string number_from_zero(std::string_view value) {
  double d = 0;
  return parse_setting_number(value, d) && d >= 0 ? "" : "is not a number of 0 or more";
}

// A lambda without captures converts to the plain function pointer that Accessor is.
#define PAYROLL_FIELD(member) [](InstallationSettings& s) -> std::string& { return s.member; }

constexpr std::string_view kPrinterComment =
    "Where the bytes for this printer port go: \"command: lp -d QUEUE -o raw\" pipes them into\n"
    "# a command, \"device: /dev/usb/lp0\" writes a device, \"file: PATH\" appends to a file.\n"
    "# Empty: appended to a spool file in the installation folder.\n"
    "# With the printer model PDF the port receives each printout as one PDF document (a file\n"
    "# or the spool file lptN.pdf is replaced by it), which the system's queue of any printer\n"
    "# prints as the screen shows it, for example:\n"
    "# lpt1 = command: lp -d QUEUE";

// The order of the rows is the order in the written file. Names must be unique, and a name
// starting with "lpt" is checked as a printer setting by the parser.
const Key kKeys[] = {
    {"lpt1", kPrinterComment, PAYROLL_FIELD(printers[0]), false},
    {"lpt2", "As lpt1, for the option word LPT2.", PAYROLL_FIELD(printers[1]), false},
    {"lpt3", "As lpt1, for the option word LPT3.", PAYROLL_FIELD(printers[2]), false},
    {"lpt4", "As lpt1, for the option word LPT4.", PAYROLL_FIELD(printers[3]), false},
    {"diskette_folder",
     "Host folder that stands for the diskette drive A:. Empty: the diskette is never ready\n"
     "# and the bank payment files go to the folder euro of the installation.",
     PAYROLL_FIELD(diskette_folder), false},
    {"ministry_heading", "First line of the payroll list and statement headings.",
     PAYROLL_FIELD(ministry_heading), true},
    {"ministry_abbreviation", "The ministry's abbreviation in the transfer request letter.",
     PAYROLL_FIELD(ministry_abbreviation), true},
    {"signature", "Shown at the right of the top bar and under the start-up banner (17 characters).",
     PAYROLL_FIELD(signature), true},
    {"year_end_code",
     "The code that opens the year end, as a salted hash (set it with --settings DIR\n"
     "# --year-end-code CODE). Empty: the year end cannot be opened.",
     PAYROLL_FIELD(year_end_code_hash), false},
    {"year_end_code_latin", "The second accepted year-end code, hashed the same way.",
     PAYROLL_FIELD(year_end_code_latin_hash), false},
    {"psp_namespace_2_3",
     "Namespace of the payment authority's monthly file, schema 2.3 (from its published schema).",
     PAYROLL_FIELD(psp_namespace_2_3), false},
    {"psp_namespace_2_2", "Namespace of the overtime file, schema 2.2.",
     PAYROLL_FIELD(psp_namespace_2_2), false},
    {"psp_schema_location", "The namespace without its version, for xsi:schemaLocation.",
     PAYROLL_FIELD(psp_schema_location), false},
    {"xsi_namespace", "The XML Schema instance namespace.", PAYROLL_FIELD(xsi_namespace), false},
    {"editor_email", "E-mail address written as the editor of the payment authority's files.",
     PAYROLL_FIELD(editor_email), false},
    {"eurobank_detail_code", "EuroBank: the code of every detail record.",
     PAYROLL_FIELD(eurobank_detail_code), false},
    {"eurobank_header_code", "EuroBank: the code of the header record.",
     PAYROLL_FIELD(eurobank_header_code), false},
    {"piraeus_ordering_account", "Πειραιώς: the ordering account of the header record.",
     PAYROLL_FIELD(piraeus_ordering_account), false},
    {"piraeus_charges_account", "Πειραιώς: the account the bank charges are paid into.",
     PAYROLL_FIELD(piraeus_charges_account), false},
    {"piraeus_code", "Πειραιώς: the customer code of the header record.",
     PAYROLL_FIELD(piraeus_code), false},
    {"alpha_sender_code", "Alpha Bank: the sender code of the file header.",
     PAYROLL_FIELD(alpha_sender_code), false},
    {"alpha_debit_account", "Alpha Bank: the debit account of the batch header.",
     PAYROLL_FIELD(alpha_debit_account), false},
    {"agrotiki_code", "Αγροτική: the bank code of the header and trailer records.",
     PAYROLL_FIELD(agrotiki_code), false},
    {"sepa_debtor_name",
     "SEPA credit transfers: the name of the office whose account is debited (Greek letters\n"
     "# are written in Latin ones, at most 70).",
     PAYROLL_FIELD(sepa_debtor_name), false},
    {"sepa_debtor_iban",
     "SEPA credit transfers: the IBAN of the account debited. Empty: no SEPA file is written\n"
     "# until it is set.",
     PAYROLL_FIELD(sepa_debtor_iban), false},
    {"sepa_debtor_bic",
     "SEPA credit transfers: the BIC of that account's bank (8 or 11 characters). Empty: the\n"
     "# bank is known by the IBAN alone.",
     PAYROLL_FIELD(sepa_debtor_bic), false},
    {"subpay.full_hours.teaching",
     "subpay: the full weekly timetable of teaching staff; fewer working hours of a\n"
     "# substitute pay that share of every earning.",
     PAYROLL_FIELD(subpay_full_hours_teaching), false, positive_number},
    {"subpay.full_hours.administrative", "subpay: the full weekly timetable of administrative staff.",
     PAYROLL_FIELD(subpay_full_hours_administrative), false, positive_number},
    {"subpay.leave_days_per_30",
     "subpay: leave days earned per 30 days of service, the default days of the leave\n"
     "# compensation.",
     PAYROLL_FIELD(subpay_leave_days_per_30), false, number_from_zero},
};

// subpay.epoxi.item.N = name|code|header, one line per item overridden under EPOXI.
constexpr std::string_view kEpoxiPrefix = "subpay.epoxi.item.";
constexpr std::string_view kEpoxiComment =
    "subpay with the option word EPOXI: pay item N (0..38) takes the name, budget code and\n"
    "# column header given as \"subpay.epoxi.item.N = name|code|header\" (at most 17, 5 and\n"
    "# 22 characters). None are built in.";
// Items are numbered from 0, so 39 items end at 38; the messages and the file comment name that
// range in words.
constexpr int kSubpayItems = 39;
// In the order of the value: name, code, header.
constexpr std::array<std::size_t, 3> kEpoxiCapacities = {17, 5, 22};

#undef PAYROLL_FIELD

/// The built-in signature, kept scrambled like the lines of the settings file.
constexpr auto kScrambledSignature = [] {
  // Worked out at compile time. The array takes its length from this text, and
  // default_installation_settings turns it back with unscramble, so the two scrambling functions
  // must stay each other's inverse.
  constexpr std::string_view clear = "Εκκαθάριση Μισθών"_cp;
  std::array<char, clear.size()> out{};
  for (std::size_t i = 0; i < clear.size(); ++i)
    out[i] = static_cast<char>(scramble_byte(static_cast<std::uint8_t>(clear[i])));
  return out;
}();

std::string_view trim(std::string_view t) {
  // Carriage return counts as blank, so files with Windows line ends read the same.
  auto first = t.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return t.substr(first, t.find_last_not_of(" \t\r") - first + 1);
}

// Throws in every case, so callers go on after it without an else.
[[noreturn]] void fail(std::string_view file_name, int line, const std::string& what) {
  throw SettingsError(std::string(file_name) + ": line " + std::to_string(line) + ": " + what);
}

// The item number of "subpay.epoxi.item.N", or -1 when N is not 0..38.
int epoxi_item(std::string_view name) {
  // The caller has already checked that the name starts with the prefix.
  const std::string_view n = name.substr(kEpoxiPrefix.size());
  int item = -1;
  const auto [end, ec] = std::from_chars(n.data(), n.data() + n.size(), item);
  // Comparing `end` refuses trailing characters, as in "5x"; an empty number gives an error code.
  // "-5" does parse and is caught by the range test.
  if (ec != std::errc() || end != n.data() + n.size() || item < 0 || item >= kSubpayItems)
    return -1;
  return item;
}

// Empty when `value` (cp737) is three texts within their capacities, else what is wrong.
std::string epoxi_value_check(std::string_view value) {
  const std::vector<std::string> parts = split_epoxi_item(value);
  // Empty texts are allowed: "a||c" has three parts, while "a|b" has two and is refused.
  if (parts.size() != 3) return "is not \"name|code|header\"";
  for (std::size_t i = 0; i < 3; ++i)
    if (parts[i].size() > kEpoxiCapacities[i])
      return "has a text longer than " + std::to_string(kEpoxiCapacities[i]) + " characters";
  return "";
}

void read_epoxi_item(std::string_view name, std::string_view value, std::string_view file_name,
                     int line, InstallationSettings& s) {
  // The steps go from key to value: first the item number, then the conversion, then the shape.
  // The lengths can only be checked after the conversion, when one byte is one character.
  const int item = epoxi_item(name);
  if (item < 0) fail(file_name, line, "\"" + std::string(name) + "\" names no pay item 0..38");
  // The zero byte stands in for a character that the code page lacks, so finding one below means
  // that the conversion failed.
  const std::string converted = utf8_to_cp737(value, '\0');
  if (converted.find('\0') != std::string::npos)
    fail(file_name, line, "\"" + std::string(name) + "\" holds a character outside the Greek code page");
  if (const std::string wrong = epoxi_value_check(converted); !wrong.empty())
    fail(file_name, line, "\"" + std::string(name) + "\" " + wrong);
  // A later line for the same item replaces the earlier one.
  s.subpay_epoxi_items[item] = converted;
}

}  // namespace

// Values whose row in kKeys is marked cp737 must be given in the code page here, the others as the
// file would hold them. Fields not set here keep what InstallationSettings gives them.
InstallationSettings default_installation_settings() {
  InstallationSettings s;
  s.ministry_heading = "ΥΠΟΥΡΓΕΙΟ ΠΑΙΔΕΙΑΣ"_cp;
  s.ministry_abbreviation = "ΥΠ.ΠΑΙ."_cp;
  s.signature = unscramble({kScrambledSignature.data(), kScrambledSignature.size()});
  s.psp_namespace_2_3 = "http://www.gsis.gr/psp/2.3";
  s.psp_namespace_2_2 = "http://www.gsis.gr/psp/2.2";
  s.psp_schema_location = "http://www.gsis.gr/psp";
  s.xsi_namespace = "http://www.w3.org/2001/XMLSchema-instance";
  s.editor_email = "payroll@example.invalid";
  s.eurobank_detail_code = "00260";
  s.eurobank_header_code = "077";
  s.piraeus_ordering_account = "2243599897002";
  s.piraeus_charges_account = "5243008628813";
  s.piraeus_code = "1365";
  s.alpha_sender_code = "4770114";
  s.alpha_debit_account = "831002002007879";
  s.agrotiki_code = "43";
  // UTF-8, unlike the ministry heading, because its row in kKeys is not marked cp737.
  s.sepa_debtor_name = "ΥΠΟΥΡΓΕΙΟ ΠΑΙΔΕΙΑΣ";
  // Numbers are kept as text, in the form parse_setting_number accepts.
  s.subpay_full_hours_teaching = "24.0";
  s.subpay_full_hours_administrative = "40.0";
  s.subpay_leave_days_per_30 = "0.0";
  return s;
}

InstallationSettings parse_installation_settings(std::string_view text,
                                                 std::string_view file_name) {
  // Starting from the defaults is what lets a key be left out. A key present with an empty value
  // does replace its default, unless its check refuses that.
  InstallationSettings s = default_installation_settings();
  int number = 0;
  while (!text.empty()) {
    auto end = text.find('\n');
    std::string_view line = trim(text.substr(0, end));
    // A last line without a line break ends the loop by leaving nothing to read.
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    // Counted before blank lines and comments are skipped, so the number in a message is the
    // line's place in the file.
    ++number;
    if (line.empty() || line.front() == '#') continue;
    // Only the first "=" separates, so a value may contain more of them.
    auto equals = line.find('=');
    if (equals == std::string_view::npos) fail(file_name, number, "expected \"key = value\"");
    std::string_view name = trim(line.substr(0, equals));
    std::string_view value = trim(line.substr(equals + 1));
    // Comes before the table search, which would report these numbered keys as unknown.
    if (name.starts_with(kEpoxiPrefix)) {
      read_epoxi_item(name, value, file_name, number, s);
      continue;
    }
    const Key* key = nullptr;
    for (const Key& k : kKeys)
      if (k.name == name) key = &k;
    if (!key) fail(file_name, number, "unknown setting \"" + std::string(name) + "\"");
    // As in read_epoxi_item, a zero byte marks a character that could not be converted.
    std::string converted = key->cp737 ? utf8_to_cp737(value, '\0') : std::string(value);
    if (converted.find('\0') != std::string::npos)
      fail(file_name, number, "\"" + std::string(name) + "\" holds a character outside the Greek code page");
    if (name.starts_with("lpt") && !parse_printer_setting(converted))
      fail(file_name, number, "\"" + std::string(name) +
                                  "\" is not \"command: ...\", \"device: ...\", \"file: ...\" or empty");
    if (key->check)
      if (const std::string wrong = key->check(converted); !wrong.empty())
        fail(file_name, number, "\"" + std::string(name) + "\" " + wrong);
    // Stored only after the checks have passed; when a key is repeated, the last line wins.
    key->field(s) = converted;
  }
  return s;
}

std::string format_installation_settings(const InstallationSettings& settings) {
  InstallationSettings s = settings;  // the accessors hand out references
  std::string out =
      "# Installation settings of the payroll programs permpay and subpay.\n"
      "# One \"key = value\" per line; a missing key keeps its built-in default.\n";
  for (const Key& k : kKeys) {
    const std::string& value = k.field(s);
    // Converts back exactly the rows that the parser converts, so the file is UTF-8 throughout.
    out += "\n# " + std::string(k.comment) + "\n" + std::string(k.name) + " = " +
           (k.cp737 ? cp737_to_utf8(value) : value) + "\n";
  }
  out += "\n# " + std::string(kEpoxiComment) + "\n";
  // The comment above is written even when no item is overridden; then no line follows it.
  for (const auto& [item, value] : s.subpay_epoxi_items)
    out += std::string(kEpoxiPrefix) + std::to_string(item) + " = " + cp737_to_utf8(value) + "\n";
  return out;
}

void set_default_year_end_codes(InstallationSettings& s) {
  s.year_end_code_hash = hash_secret("ΒΡΑΧΟΙ"_cp);
  s.year_end_code_latin_hash = hash_secret("VRAXOI");
}

bool parse_setting_number(std::string_view text, double& value) {
  // Allows digits and dots only, which shuts out signs, exponents and words such as "inf" that
  // from_chars would accept.
  if (text.empty() || text.find_first_not_of("0123456789.") != std::string_view::npos) return false;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // "1.2.3" passes the character test but parsing stops at the second dot, so `end` falls short
  // and it is refused. `value` may have changed by then; use it only when the result is true.
  return ec == std::errc() && end == text.data() + text.size() && std::isfinite(value);
}

// Gives one part more than there are bars: an empty text gives one empty part, "a|b|" gives three
// with the last one empty.
std::vector<std::string> split_epoxi_item(std::string_view value) {
  std::vector<std::string> parts;
  for (;;) {
    const auto bar = value.find('|');
    parts.emplace_back(value.substr(0, bar));
    if (bar == std::string_view::npos) return parts;
    value = value.substr(bar + 1);
  }
}

// Either of the two codes is enough.
bool year_end_code_accepts(const InstallationSettings& s, std::string_view typed) {
  return secret_matches(s.year_end_code_hash, typed) ||
         secret_matches(s.year_end_code_latin_hash, typed);
}

InstallationSettings load_installation_settings(const std::filesystem::path& root) {
  const std::filesystem::path path = root / kInstallationSettingsName;
  // A missing file is no error: the program then runs on the built-in values.
  if (!std::filesystem::exists(path)) return default_installation_settings();
  // The full path is passed on as the name shown in messages about bad lines.
  return parse_installation_settings(read_whole_file(path), path.string());
}

}  // namespace payroll
