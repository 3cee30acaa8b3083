/*
 * Makes up payroll records from small tables of names, streets and units with a seeded number
 * generator. demo_staff picks the unit for a staff kind and index, has unit_staff build its
 * records one after another, then plants the rare cases and marks one record deleted.
 * benchmark_staff uses unit_staff alone, so its records are all live. One Dice runs through a
 * whole unit, so a draw that is added, dropped or moved changes what is generated after it.
 */
#include "store/demo_staff.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/base/cp737.h"

namespace payroll {

namespace {

// Both forms of one surname, so that set_identity draws a row once and then takes the form that
// fits.
struct Surname {
  std::string_view male, female;
};

constexpr Surname kSurnames[] = {
    {"ΠΑΠΑΔΟΠΟΥΛΟΣ"_cp, "ΠΑΠΑΔΟΠΟΥΛΟΥ"_cp},
    {"ΓΕΩΡΓΙΟΥ"_cp, "ΓΕΩΡΓΙΟΥ"_cp},
    {"ΝΙΚΟΛΑΟΥ"_cp, "ΝΙΚΟΛΑΟΥ"_cp},
    {"ΠΑΠΑΣ"_cp, "ΠΑΠΑ"_cp},
    {"ΔΗΜΗΤΡΙΟΥ"_cp, "ΔΗΜΗΤΡΙΟΥ"_cp},
    {"ΚΩΝΣΤΑΝΤΙΝΙΔΗΣ"_cp, "ΚΩΝΣΤΑΝΤΙΝΙΔΟΥ"_cp},
    {"ΙΩΑΝΝΙΔΗΣ"_cp, "ΙΩΑΝΝΙΔΟΥ"_cp},
    {"ΒΑΣΙΛΕΙΟΥ"_cp, "ΒΑΣΙΛΕΙΟΥ"_cp},
    {"ΑΘΑΝΑΣΙΟΥ"_cp, "ΑΘΑΝΑΣΙΟΥ"_cp},
    {"ΜΑΚΡΗΣ"_cp, "ΜΑΚΡΗ"_cp},
    {"ΚΑΡΑΓΙΑΝΝΗΣ"_cp, "ΚΑΡΑΓΙΑΝΝΗ"_cp},
    {"ΟΙΚΟΝΟΜΟΥ"_cp, "ΟΙΚΟΝΟΜΟΥ"_cp},
    {"ΣΤΑΥΡΟΠΟΥΛΟΣ"_cp, "ΣΤΑΥΡΟΠΟΥΛΟΥ"_cp},
    {"ΜΙΧΑΗΛΙΔΗΣ"_cp, "ΜΙΧΑΗΛΙΔΟΥ"_cp},
    {"ΤΣΙΡΟΣ"_cp, "ΤΣΙΡΟΥ"_cp},
    {"ΖΑΦΕΙΡΙΟΥ"_cp, "ΖΑΦΕΙΡΙΟΥ"_cp},
    {"ΛΑΜΠΡΟΠΟΥΛΟΣ"_cp, "ΛΑΜΠΡΟΠΟΥΛΟΥ"_cp},
    {"ΧΑΤΖΗΣ"_cp, "ΧΑΤΖΗ"_cp},
    {"ΑΝΤΩΝΙΟΥ"_cp, "ΑΝΤΩΝΙΟΥ"_cp},
    {"ΠΑΠΑΓΕΩΡΓΙΟΥ"_cp, "ΠΑΠΑΓΕΩΡΓΙΟΥ"_cp},
    {"ΡΙΖΟΣ"_cp, "ΡΙΖΟΥ"_cp},
    {"ΚΟΥΤΣΟΥΚΟΣ"_cp, "ΚΟΥΤΣΟΥΚΟΥ"_cp},
};

constexpr std::string_view kMaleNames[] = {
    "ΓΕΩΡΓΙΟΣ"_cp,  "ΙΩΑΝΝΗΣ"_cp, "ΚΩΝΣΤΑΝΤΙΝΟΣ"_cp, "ΔΗΜΗΤΡΙΟΣ"_cp, "ΝΙΚΟΛΑΟΣ"_cp, "ΠΑΝΑΓΙΩΤΗΣ"_cp,
    "ΒΑΣΙΛΕΙΟΣ"_cp, "ΧΡΗΣΤΟΣ"_cp, "ΑΘΑΝΑΣΙΟΣ"_cp,    "ΕΥΑΓΓΕΛΟΣ"_cp, "ΣΤΑΥΡΟΣ"_cp,  "ΑΝΤΩΝΙΟΣ"_cp,
};

constexpr std::string_view kFemaleNames[] = {
    "ΜΑΡΙΑ"_cp,       "ΕΛΕΝΗ"_cp,    "ΑΙΚΑΤΕΡΙΝΗ"_cp, "ΒΑΣΙΛΙΚΗ"_cp,  "ΣΟΦΙΑ"_cp,
    "ΑΓΓΕΛΙΚΗ"_cp,    "ΓΕΩΡΓΙΑ"_cp,  "ΔΗΜΗΤΡΑ"_cp,    "ΕΥΑΓΓΕΛΙΑ"_cp, "ΙΩΑΝΝΑ"_cp,
    "ΚΩΝΣΤΑΝΤΙΝΑ"_cp, "ΧΡΙΣΤΙΝΑ"_cp, "ΑΝΑΣΤΑΣΙΑ"_cp,  "ΠΑΡΑΣΚΕΥΗ"_cp, "ΦΩΤΕΙΝΗ"_cp,
};

constexpr std::string_view kFatherNames[] = {
    "ΓΕΩΡΓΙΟΣ"_cp, "ΙΩΑΝΝΗΣ"_cp,  "ΔΗΜΗΤΡΙΟΣ"_cp, "ΝΙΚΟΛΑΟΣ"_cp, "ΧΡΗΣΤΟΣ"_cp,  "ΒΑΣΙΛΕΙΟΣ"_cp,
    "ΣΤΑΥΡΟΣ"_cp,  "ΑΝΤΩΝΙΟΣ"_cp, "ΜΙΧΑΗΛ"_cp,    "ΠΕΤΡΟΣ"_cp,   "ΘΕΟΔΩΡΟΣ"_cp, "ΣΠΥΡΙΔΩΝ"_cp,
};

constexpr std::string_view kStreets[] = {
    "ΕΡΜΟΥ"_cp,   "ΙΑΣΟΝΟΣ"_cp, "ΚΟΡΑΗ"_cp,        "ΔΗΜΗΤΡΙΑΔΟΣ"_cp, "ΑΓ. ΝΙΚΟΛΑΟΥ"_cp,
    "ΚΑΡΤΑΛΗ"_cp, "ΓΑΛΛΙΑΣ"_cp, "ΡΗΓΑ ΦΕΡΑΙΟΥ"_cp, "ΑΝΑΛΗΨΕΩΣ"_cp,   "ΚΟΥΜΟΥΝΔΟΥΡΟΥ"_cp,
};

// A service of the demo office: its staff size, where it is and what kind of staff it has.
struct DemoUnit {
  // Records generated, counting the one that demo_staff later marks deleted: 24 leave 23 live.
  int size;
  std::string_view tax_office;
  std::string_view phone_prefix;
  bool special_school;
  // Each unit has its own seed; two units with the same one would start on the same sequence of
  // draws.
  std::uint32_t seed;
};

// Indexed by service_index. Each size must stay at 8 or more, or add_special_cases leaves the unit
// without its rare cases.
constexpr DemoUnit kSchools[] = {
    {24, "Α' ΒΟΛΟΥ"_cp, "24210", false, 11},
    {12, "Α' ΛΑΡΙΣΑΣ"_cp, "24100", false, 23},
    {18, "ΚΑΡΔΙΤΣΑΣ"_cp, "24410", true, 37},
};
constexpr DemoUnit kOffice{20, "Β' ΒΟΛΟΥ"_cp, "24210", false, 53};

// A small fixed-seed generator (the same numbers on every machine).
class Dice {
 public:
  // Unsigned arithmetic wraps at 2^32 by definition, here and in roll, so the sequence depends on
  // the seed alone.
  explicit Dice(std::uint32_t seed) : state_(seed * 2654435761u + 1) {}
  // Returns 0..n-1; n must be above 0. The lowest eight bits are dropped because they repeat after
  // short cycles in a generator that wraps at a power of two. The 24 bits left are ample for the
  // largest n used here, 900000.
  int roll(int n) {
    state_ = state_ * 1103515245u + 12345u;
    return static_cast<int>((state_ >> 8) % static_cast<std::uint32_t>(n));
  }
  bool chance(int percent) { return roll(100) < percent; }
  template <typename T, std::size_t N>
  const T& pick(const T (&items)[N]) {
    return items[roll(static_cast<int>(N))];
  }
  // The text may start with 0, which is why tax_number draws its first digit separately from 1..9.
  std::string digits(int count) {
    std::string d;
    for (int i = 0; i < count; ++i) d += static_cast<char>('0' + roll(10));
    return d;
  }

 private:
  std::uint32_t state_;
};

// Tax number: eight digits and their check digit (sum of d_i x 2^(9-i), mod 11, mod 10).
std::string tax_number(Dice& dice) {
  std::string t = std::to_string(1 + dice.roll(9)) + dice.digits(7);
  int sum = 0;
  // The weights run from 256 for the first digit down to 2 for the eighth. For 10000000 the sum is
  // 256, the remainder by 11 is 3 and the result is 100000003. A remainder of 10 becomes the digit
  // 0.
  for (int i = 0; i < 8; ++i) sum += (t[static_cast<std::size_t>(i)] - '0') << (8 - i);
  return t + static_cast<char>('0' + sum % 11 % 10);
}

// Social-security number: birth date ddmmyy, four digits and a Luhn check digit.
std::string amka(Dice& dice, int birth_year) {
  auto two = [](int n) {
    return std::string(1, static_cast<char>('0' + n / 10)) + static_cast<char>('0' + n % 10);
  };
  // Days stop at 28, so the date exists in every month.
  std::string t =
      two(1 + dice.roll(28)) + two(1 + dice.roll(12)) + two(birth_year % 100) + dice.digits(4);
  int sum = 0;
  for (std::size_t i = 0; i < t.size(); ++i) {
    int d = t[t.size() - 1 - i] - '0';
    // Counted from the right, the last digit and every second one before it are doubled, less 9
    // when the result is above 9: 7 becomes 14, then 5.
    if (i % 2 == 0) d = d * 2 > 9 ? d * 2 - 9 : d * 2;
    sum += d;
  }
  // The outer mod 10 turns 10 into 0: a sum of 26 gives 4, a sum of 30 gives 0.
  return t + static_cast<char>('0' + (10 - sum % 10) % 10);
}

// The 25 IBAN characters after "GR": check digits, then bank, branch and account (23 digits).
std::string iban(Dice& dice) {
  const std::string bban = "011" + dice.digits(4) + dice.digits(16);
  // Check digits: 98 - (bban + "GR00" as digits) mod 97, G = 16, R = 27.
  int mod = 0;
  // The 29 digits do not fit an int, so the remainder is carried along digit by digit.
  for (char c : bban + "162700") mod = (mod * 10 + (c - '0')) % 97;
  const int check = 98 - mod;
  // The check lies in 2..98 and takes two characters in any case, so 7 is written "07".
  return std::string(1, static_cast<char>('0' + check / 10)) + static_cast<char>('0' + check % 10) +
         bban;
}

double cents(int amount_in_cents) { return amount_in_cents / 100.0; }

// Branch of the k-th employee of a unit: teachers in the schools, the four categories of
// administrative staff in the office.
std::string_view branch_of(StaffKind kind, int k, Dice& dice) {
  if (kind == StaffKind::administrative) {
    constexpr std::string_view kOfficeBranches[] = {"ΠΕ2"_cp, "ΠΕ2"_cp, "ΤΕ0"_cp,
                                                    "ΔΕ1"_cp, "ΔΕ1"_cp, "ΥΕ"_cp};
    // With 20 people in the office, k % 6 runs through the whole list and all four branches occur.
    return kOfficeBranches[k % 6];
  }
  // The fixed positions make these branches occur whatever the seed gives; they draw nothing from
  // dice.
  if (k == 3) return "ΠΕ11"_cp;  // the physical-education teacher
  if (k == 5) return "ΠΕ2"_cp;
  if (k == 7) return "ΠΕ70/4"_cp;  // a teacher with the four-year suffix
  return dice.chance(90) ? "ΠΕ70"_cp : "ΠΕ11"_cp;
}

// Name, identifiers and contact details; `years` of service give the birth year.
void set_identity(EmployeeRecord& r, const DemoUnit& unit, int years, Dice& dice) {
  const bool woman = dice.chance(70);
  const Surname& surname = dice.pick(kSurnames);
  r.set_surname(woman ? surname.female : surname.male);
  r.set_first_name(woman ? dice.pick(kFemaleNames) : dice.pick(kMaleNames));
  r.set_father_name(dice.pick(kFatherNames));
  r.set_register_no(std::to_string(100000 + dice.roll(900000)));
  r.set_tax_id(tax_number(dice));
  r.set_tax_office(unit.tax_office);
  // Longer service means an earlier birth: 33 years give 1960..1963, one year gives 1992..1995.
  r.set_amka(amka(dice, 1960 + (33 - years) + dice.roll(4)));
  r.set_iban(iban(dice));
  // Skips check digits, bank and branch (2 + 3 + 4 characters) and takes the first 14 of the 16
  // account digits; the IBAN must be set first.
  r.set_bank_account(r.iban().substr(9, 14));
  r.set_id_card_no(std::string(dice.chance(50) ? "ΑΒ"_cp : "ΑΕ"_cp) + dice.digits(6));
  r.set_address(std::string(dice.pick(kStreets)) + " " + std::to_string(1 + dice.roll(120)));
  r.set_phone(std::string(unit.phone_prefix) + dice.digits(5));
}

// Allowances, income tax and funds; the first employee heads the unit.
void set_pay(EmployeeRecord& r, StaffKind kind, const DemoUnit& unit, int k, int years,
             Dice& dice) {
  // Family allowance by number of children.
  constexpr int kFamily[] = {0, 0, 1800, 3500, 3500, 5000, 7000};
  // The table is in cents; 0 and 3500 stand in it twice and so come up twice as often as the
  // others.
  r.set_family_allowance(cents(dice.pick(kFamily)));
  if (dice.chance(25)) r.set_postgraduate_allowance(dice.chance(70) ? 60 : 120);
  if (dice.chance(10)) r.set_personal_difference(cents(500 + dice.roll(4000)));
  if (unit.special_school && kind == StaffKind::teaching) r.set_special_education_allowance(85);
  if (k == 0) {
    r.set_position_allowance(kind == StaffKind::teaching ? 250 : 300);
    r.set_executive_allowance(100);
  }
  // Needs the pay grade already set. Grade 18 gives 40.00 to 54.99, grade 2 gives 176.00 to
  // 190.99.
  r.set_income_tax(cents(4000 + (18 - r.pay_grade()) * 850 + dice.roll(1500)));
  r.set_teach_member(years > 20);
  r.set_teady_buyback(dice.chance(8));
  if (years <= 3) {  // new entrants pay the new-entrant contributions
    r.set_mtpy_new_entrant(cents(1250 + dice.roll(300)));
    r.set_teady_new_entrant(cents(840 + dice.roll(200)));
  }
}

std::int16_t year_from(int first, int spread, Dice& dice) {
  return static_cast<std::int16_t>(first + dice.roll(spread));
}

void set_loans(EmployeeRecord& r, Dice& dice) {
  // Each kind of loan is drawn on its own, so an employee gets between none and three. Amounts
  // here run from 60.00 to 149.99.
  if (dice.chance(35))
    r.set_loan(LoanSlot::teady,
               {cents(6000 + dice.roll(9000)),
                {30, static_cast<std::int16_t>(1 + dice.roll(12)), year_from(2027, 5, dice)},
                std::string("ΤΕ"_cp) + dice.digits(6)});
  if (dice.chance(20))
    r.set_loan(LoanSlot::postal_consumer, {cents(9000 + dice.roll(12000)),
                                           {30, 6, year_from(2028, 3, dice)},
                                           std::string("ΤΤ"_cp) + dice.digits(7)});
  if (dice.chance(10))
    r.set_loan(
        LoanSlot::mtpy,
        {cents(4500 + dice.roll(3000)), {30, 12, 2029}, std::string("ΜΤ"_cp) + dice.digits(6)});
}

EmployeeRecord employee(StaffKind kind, const DemoUnit& unit, int k, Dice& dice) {
  EmployeeRecord r = EmployeeRecord::new_record();
  r.set_list_order(static_cast<std::uint16_t>(k + 1));
  r.set_record_no(static_cast<std::uint16_t>(k + 1));
  r.set_branch(branch_of(kind, k, dice));
  const int years = 1 + dice.roll(33);  // years of service
  // Two years of service lower the number by one: 1 year gives grade 18, 33 years give grade 2.
  r.set_pay_grade(static_cast<std::uint8_t>(std::max(1, 18 - years / 2)));
  set_identity(r, unit, years, dice);
  set_pay(r, kind, unit, k, years, dice);
  set_loans(r, dice);
  return r;
}

// The few records that show the rarer cases: a court order, special markers, a leave.
void add_special_cases(std::vector<EmployeeRecord>& staff) {
  // The highest index used below is 7.
  if (staff.size() < 8) return;
  staff[2].set_alimony(150);
  staff[4].set_special_cases("κ"_cp);
  staff[6].set_special_cases("Δ"_cp);
  staff[6].set_garnishment(cents(12345));
  staff[7].set_unpaid_leave(true);
  staff[1].set_loan(LoanSlot::overpayment_recovery, {cents(4210), {30, 9, 2026}, "1234"});
}

// Marks the record at `position` deleted and closes the gap in the list order, as the
// maintenance would have done.
void delete_one(std::vector<EmployeeRecord>& staff, std::size_t position) {
  const std::uint16_t order = staff[position].list_order();
  // Order 0 marks the record deleted and also keeps it out of the loop below. Deleting order 13 of
  // 24 turns 14..24 into 13..23; record numbers do not change.
  staff[position].set_list_order(0);
  for (EmployeeRecord& r : staff)
    if (r.list_order() > order) r.set_list_order(static_cast<std::uint16_t>(r.list_order() - 1));
}

// `size` comes separately because benchmark_staff chooses its own count. Records are drawn in
// sequence, so a shorter staff equals the start of a longer one from the same unit.
std::vector<EmployeeRecord> unit_staff(StaffKind kind, const DemoUnit& unit, std::size_t size) {
  Dice dice(unit.seed);
  std::vector<EmployeeRecord> staff;
  staff.reserve(size);
  for (std::size_t k = 0; k < size; ++k)
    staff.push_back(employee(kind, unit, static_cast<int>(k), dice));
  return staff;
}

}  // namespace

std::vector<EmployeeRecord> demo_staff(StaffKind kind, int service_index) {
  const DemoUnit* unit = nullptr;
  if (kind == StaffKind::administrative && service_index == 0) unit = &kOffice;
  if (kind == StaffKind::teaching && service_index >= 0 && service_index < 3)
    unit = &kSchools[service_index];
  // An index without a unit gives an empty staff, not an error.
  if (!unit) return {};
  std::vector<EmployeeRecord> staff = unit_staff(kind, *unit, static_cast<std::size_t>(unit->size));
  add_special_cases(staff);
  delete_one(staff, staff.size() / 2);
  return staff;
}

std::vector<EmployeeRecord> benchmark_staff(std::size_t count) {
  // List orders are k + 1 in 16 bits: a 65536th employee would wrap to 0, the order of a deleted
  // record.
  if (count > 65535) throw std::invalid_argument("at most 65535 employees fit one service");
  return unit_staff(StaffKind::teaching, {0, "Α' ΒΟΛΟΥ"_cp, "24210", false, 97}, count);
}

}  // namespace payroll
