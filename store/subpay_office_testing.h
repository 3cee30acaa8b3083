// For tests of the batch commands and screens: subpay's teaching working folder as the
// office's program leaves it, written by hand. anapl/sxoleia.dat holds ANA1 with every text
// padded with blanks to its width, as the services card leaves it; anapl/ANA1.eap holds three
// 400-byte records whose texts are padded likewise (a deleted one second), with its register;
// and anapl/prints/ANA1.el1 a bank list of the two live substitutes' January 2026 as a run of
// subpay's lists writes it (each the first instalment of item 36). Header-only.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/base/cp737.h"
#include "core/base/text.h"
#include "core/records/services_record.h"
#include "core/records/register_record.h"
#include "core/records/services_record_testing.h"
#include "platform/testing_temp_folder.h"
#include "store/services_table.h"
#include "store/whole_file.h"
#include "variants/subpay/subpay_record.h"

namespace payroll::testing {

inline std::string padded(std::string_view text, int width) { return pad(text, width, 'L'); }

/// ΝΙΚΑ ΜΑΡΙΑ (every field set), ΠΑΠΑΣ ΝΙΚΟΣ (deleted, no release date) and
/// ΚΩΝΣΤΑΝΤΙΝΟΠΟΥΛΟΣ ΕΛΕΝΗ, whose listed name fills the bank list's 18 columns.
inline std::vector<SubpayRecord> padded_substitutes() {
  SubpayRecord nika = SubpayRecord::new_record(2025);
  nika.set_list_order(1);
  nika.set_record_no(1);
  nika.set_register_no(padded("4711", 9));
  nika.set_bank_account("012345678901234");
  nika.set_appointment_date({15, 9, 2025});
  nika.set_tax_id("123456783");
  nika.set_tax_office(padded("Α' ΑΘΗΝΩΝ"_cp, 11));
  nika.set_surname(padded("ΝΙΚΑ"_cp, 20));
  nika.set_first_name(padded("ΜΑΡΙΑ"_cp, 14));
  nika.set_father_name(padded("ΓΕΩΡΓΙΟΣ"_cp, 10));
  nika.set_branch(padded("ΠΕ70"_cp, 6));
  nika.set_pay_grade(17);
  nika.set_contribution_reduction(true);
  nika.set_family_allowance(18);
  nika.set_income_tax(12.34);
  nika.set_deposits_loan(25);
  nika.set_special_cases("  ");
  nika.set_insurance_package(103);
  nika.set_address(padded("ΟΔΟΣ 1"_cp, 20));
  nika.set_phone("2101234567");
  nika.set_working_hours(16.5);
  nika.set_iban("1601101250000000012300695");
  nika.set_id_card_no(padded("ΑΒ123456"_cp, 10));
  nika.set_amka("01017012345");

  SubpayRecord papas = SubpayRecord::new_record(2025);
  papas.set_record_no(2);
  papas.set_surname(padded("ΠΑΠΑΣ"_cp, 20));
  papas.set_first_name(padded("ΝΙΚΟΣ"_cp, 14));
  papas.set_release_date({});

  SubpayRecord eleni = SubpayRecord::new_record(2025);
  eleni.set_list_order(2);
  eleni.set_record_no(3);
  eleni.set_bank_account("111122223333444");
  eleni.set_tax_id("222222222");
  eleni.set_surname(padded("ΚΩΝΣΤΑΝΤΙΝΟΠΟΥΛΟΣ"_cp, 20));
  eleni.set_first_name(padded("ΕΛΕΝΗ"_cp, 14));
  return {nika, papas, eleni};
}

inline ServicesRecord substitutes_service(std::string_view customer_code) {
  ServicesRecord r;
  r.set_title("ΑΝΑΠΛΗΡΩΤΕΣ Π.Ε. ΑΘΗΝΩΝ"_cp);
  r.set_file_name("ANA1");
  r.set_debit_account("55555555555555");
  r.set_customer_code(customer_code);
  r.set_contract_number("0077");
  return padded_as_the_card_leaves_it(r);
}

inline std::string substitutes_bank_list() {
  std::string list;
  auto line = [&list](std::string_view text) {
    list += text;
    list += "\r\n";
  };
  //    service name (29)                title right-aligned in 40
  line("ΑΝΑΠΛΗΡΩΤΕΣ Π.Ε. ΑΘΗΝΩΝ                               ΙΑΝΟΥΑΡΙΟΣ 2026"_cp);
  line("");
  line("  ΟΝΟΜΑΤΕΠΩΝΥΜΟ         ΑΡ.ΛΟΓΑΡΙΑΣΜΟΥ        ΠΟΣΟ    ΚΡΑΤΗΣΗ     ΚΑΤΑΘΕΣΗ "_cp);
  line("--------------------------------------------------------------------------");
  //    name (18)         blanks account (15)         amount    charge      deposit
  line("ΝΙΚΑ ΜΑΡΙΑ              012345678901234      378.01      0.30       377.71"_cp);
  line("ΚΩΝΣΤΑΝΤΙΝΟΠΟΥΛΟΣ       111122223333444      250.00      0.30       249.70"_cp);
  line("--------------------------------------------------------------------------");
  line("   Σ Υ Ν Ο Λ Α                               628.01      0.60       627.41"_cp);
  return list;
}

/// subpay's working folders under `root`: ANA1 in anapl with customer code 12345, and in
/// danapl with 99999 and no files.
inline void write_substitutes_office(const TempFolder& root) {
  const std::vector<SubpayRecord> staff = padded_substitutes();
  std::string eap;
  for (const SubpayRecord& r : staff) eap.append(r.bytes().begin(), r.bytes().end());
  root.write("anapl/ANA1.eap", eap);
  root.write("anapl/mhtr/ANA1.mtr", std::string(staff.size() * 5875, '\0'));
  ServicesTable teaching, administrative;
  teaching.append(substitutes_service("12345"));
  administrative.append(substitutes_service("99999"));
  root.write("anapl/sxoleia.dat", teaching.file_bytes());
  root.write("danapl/sxoleia.dat", administrative.file_bytes());
  root.write("anapl/prints/ANA1.el1", substitutes_bank_list());
}

/// One service SCH1 "SCHOOL" in subpay's teaching folder of the installation at `root`,
/// holding `staff` in this order with an empty register record each.
inline void write_school(const std::filesystem::path& root, const std::vector<SubpayRecord>& staff) {
  ServicesRecord s;
  s.set_title("SCHOOL");
  s.set_file_name("SCH1");
  write_whole_file(root / "anapl/sxoleia.dat", std::string(s.bytes().begin(), s.bytes().end()));
  std::string eap;
  for (const SubpayRecord& r : staff) eap.append(r.bytes().begin(), r.bytes().end());
  write_whole_file(root / "anapl/SCH1.eap", eap);
  write_whole_file(root / "anapl/mhtr/SCH1.mtr",
                   std::string(staff.size() * RegisterRecord::record_size(kSubpayItemCount), '\0'));
}

}  // namespace payroll::testing
