// The installation settings: what the programs leave to the office that runs them (printer
// targets, the folder standing for drive A:, report headings, the payment authority's
// addresses, the banks' identifiers, the office's account for SEPA transfers, the signature, the year-end codes), kept in one plain
// "key = value" file in the installation root. Built-in defaults are the values the programs
// have always used; a missing key keeps its default. A line that is not "key = value", a
// comment or blank, or an unknown key, throws SettingsError naming the file and line.
#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace payroll {

inline constexpr char kInstallationSettingsName[] = "installation.conf";

struct SettingsError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Texts that appear on screen or paper are code-page-737; host paths, commands, addresses
/// and identifiers stay as written (UTF-8 / ASCII). The file itself is UTF-8.
struct InstallationSettings {
  std::array<std::string, 4> printers;  // LPT1..LPT4 targets; empty: the spool file
  std::string diskette_folder;          // host folder for drive A:; empty: never ready
  std::string ministry_heading;         // cp737
  std::string ministry_abbreviation;    // cp737
  std::string signature;                // cp737, 17 characters
  /// The year-end code's two accepted values, as salted hashes (store/secret.h). Empty
  /// (a file written before the codes moved here): no code opens the year end.
  std::string year_end_code_hash;
  std::string year_end_code_latin_hash;
  std::string psp_namespace_2_3;
  std::string psp_namespace_2_2;
  std::string psp_schema_location;
  std::string xsi_namespace;
  std::string editor_email;
  std::string eurobank_detail_code;
  std::string eurobank_header_code;
  std::string piraeus_ordering_account;
  std::string piraeus_charges_account;
  std::string piraeus_code;
  std::string alpha_sender_code;
  std::string alpha_debit_account;
  std::string agrotiki_code;
  std::string sepa_debtor_name;  // UTF-8: written into SEPA files only, in Latin letters
  std::string sepa_debtor_iban;  // the office's account debited; empty: no SEPA file
  std::string sepa_debtor_bic;   // empty: the bank is known by the IBAN alone
  /// subpay's computation: the full weekly timetables and the leave days per 30 days of
  /// service, numbers as written ("24.0"); read by store/subpay_rules_settings.h.
  std::string subpay_full_hours_teaching;
  std::string subpay_full_hours_administrative;
  std::string subpay_leave_days_per_30;
  /// EPOXI's catalogue overrides by item number (0..38): "name|code|header" in cp737.
  std::map<int, std::string> subpay_epoxi_items;
  friend bool operator==(const InstallationSettings&, const InstallationSettings&) = default;
};

/// The built-in defaults (the year-end hashes empty: hashing is the writer's job).
InstallationSettings default_installation_settings();

/// The settings of the installation in `root`: its file read, or the defaults when it has
/// none. A bad line throws SettingsError.
InstallationSettings load_installation_settings(const std::filesystem::path& root);

/// Reads the file's text; `file_name` goes into error messages.
InstallationSettings parse_installation_settings(std::string_view text,
                                                 std::string_view file_name);

/// The whole file: every key with a comment saying what it does, its value written out.
std::string format_installation_settings(const InstallationSettings& s);

/// A number setting ("24.0", "40", "1.5"): digits and one decimal point, nothing else.
bool parse_setting_number(std::string_view text, double& value);

/// An EPOXI value "name|code|header" cut at its bars (three parts when it is well formed).
std::vector<std::string> split_epoxi_item(std::string_view value);

/// The default year-end codes "ΒΡΑΧΟΙ" (Greek capitals) and "VRAXOI" (Latin capitals) that
/// --init stores, hashed.
void set_default_year_end_codes(InstallationSettings& s);

/// True when `typed` (code-page-737, compared exactly, case included) is one of the codes.
bool year_end_code_accepts(const InstallationSettings& s, std::string_view typed);

}  // namespace payroll
