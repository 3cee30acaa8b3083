/*
 * Writes the payment authority's XML, the monthly file in schema 2.3 and the overtime file in 2.2,
 * and builds the names of the files. The caller sets the order: a header, then identification,
 * income and net amounts for each employee, then the totals; the identification opens the employee
 * and payment elements that the net amounts close. Items, order and formulas come from the
 * program's PspItemMap. reset_codes turns the map and the catalogue into the working tables codes_
 * and kae_, which the incomes and the budget-code lines read, so the identification must come
 * before its income.
 */
#include "exports/psp_xml.h"

#include <algorithm>

#include "core/base/cp737.h"
#include "core/base/dates.h"
#include "core/base/names.h"
#include "core/base/numtext.h"
#include "core/base/text.h"
#include "exports/xml_text.h"

namespace payroll {

namespace {

// The pieces of an element, put into the writer's buffer one after the other: texts as
// they are, record texts converted to the file's (Xml), amounts with two decimals, a point,
// no padding and a minus sign when negative (Amount), whole numbers.
struct Xml {
  // Only a view: the text behind it must live until the put that writes it has returned.
  std::string_view cp737;
};
struct Amount {
  double value;
};

void put_piece(OutputBuffer& out, std::string_view text) { out.put(text); }
// A literal's length is known from its type; N - 1 leaves out the closing zero.
template <std::size_t N>
void put_piece(OutputBuffer& out, const char (&literal)[N]) {
  out.put(std::string_view(literal, N - 1));
}
void put_piece(OutputBuffer& out, Xml text) { put_xml_text(out, text.cp737); }
void put_piece(OutputBuffer& out, Amount a) { out.put_amount(a.value, 0, 2); }
void put_piece(OutputBuffer& out, int n) { out.put_int(n); }

// The fold over the comma writes the pieces strictly from left to right, each through the overload
// that its type picks.
template <class... Pieces>
void put(OutputBuffer& out, const Pieces&... pieces) {
  (put_piece(out, pieces), ...);
}

std::string date(Date d) { return date_text_iso(d); }

// The overtime income's period as its attributes hold it, between the quotes they open and close.
std::string income_period(Date start, Date end) {
  return date(start) + "\" endDate=\"" + date(end);
}

// The first two characters of the branch once its trailing blanks are gone; a shorter or empty
// branch gives what there is, since substr(0, 2) accepts both.
Xml category(const PspPerson& p) { return {trim_right_view(p.branch).substr(0, 2)}; }

// A loan's reference of ten blanks is sent as 1.
Xml loan_number(const PspPerson& p, PspLoan loan) {
  // Any value but teady reads the other code, so the caller must rule out PspLoan::none first, as
  // de_element does.
  const std::string& code = loan == PspLoan::teady ? p.teady_loan_code : p.mtpy_loan_code;
  // The test is for exactly ten blanks; a code of another length, the empty one included, goes out
  // as it stands.
  if (code == std::string_view("          ")) return {"1"};
  return {code};
}

double share(PspShare which, const PspEmployerAmounts& e, const ResultsVector& items,
             const PspItemMap& map) {
  switch (which) {
    case PspShare::none: return 0;
    case PspShare::e13: return e.e13;
    case PspShare::e1: return e.e1;
    case PspShare::e2: return e.e2;
    case PspShare::e3: return e.e3;
    // A negative employer item counts as zero, so taking the share off can't raise the deduction
    // that carries it.
    case PspShare::employer_item:
      return items[map.employer_item] > 0 ? items[map.employer_item] : 0;
  }
  return 0;
}

double total(const PspTotal& terms, const ResultsVector& sums) {
  double sum = 0;
  // Sign 0 marks an unused term, whose item is not looked up. With signs +1, -1 and 0 over sums of
  // 500 and 80 the total is 420.
  for (const PspTerm& t : terms)
    if (t.sign != 0) sum += t.sign * sums[t.item];
  return sum;
}

// The ΤΣΜΕΔΕ codes 4 and 6 are the ones whose item 23 is the fund's lump sum.
bool tsmede_lump_sum_kind(int deduction_kind) { return deduction_kind == 4 || deduction_kind == 6; }

// Hours with one decimal, a trailing ".0" removed.
void put_hours(OutputBuffer& out, double hours) {
  // 12.0 hours are sent as 12, while 12.5 stay 12.5. The view points into chars, which therefore
  // has to live until the text is put.
  const AmountChars chars(hours, 1);
  std::string_view text = chars.text();
  if (text.ends_with(".0")) text.remove_suffix(2);
  out.put(text);
}

// A list that is both administrative and quarterly gets both words, in this order.
std::string suffixes(const PspListKind& kind) {
  std::string text;
  if (kind.administrative) text += "  Διοικ"_cp;
  if (kind.quarterly) text += "  Τρίμ Αποδ"_cp;
  return text;
}

std::string file_name(std::string_view service_code, std::string_view middle,
                      const PspListKind& kind) {
  // Only the first eight characters of the service code count, and their trailing blanks are
  // dropped before the one blank that follows: "0123    99" with the middle "A" gives ..\xml\0123
  // A.xml when there are no suffixes.
  return "..\\xml\\" + trim_right(service_code.substr(0, 8)) + " " + std::string(middle) + suffixes(kind) +
         ".xml";
}

// A slash would be read as a directory separator in the path, so the date goes in without them.
std::string today_digits(Date today) { return strip_slashes(date_text(today)); }

}  // namespace

// A share left out here would keep its old value in a running sum, and the deduction lines of the
// totals would then take off too little.
PspEmployerAmounts& PspEmployerAmounts::operator+=(const PspEmployerAmounts& other) {
  e13 += other.e13;
  e1 += other.e1;
  e2 += other.e2;
  e3 += other.e3;
  return *this;
}

PspEmployerAmounts psp_employer_amounts(const std::array<double, 6>& employer_shares) {
  // The fields are filled by position, in the order the struct declares them. Swapped entries
  // would still compile and would send one fund's share as another's.
  return {employer_shares[kTeadyEmployer], employer_shares[kPensionEmployer],
          employer_shares[kSupplementaryEmployer], employer_shares[kHealthEmployer]};
}

// The text brings its own first and last quote because the income element puts it straight after
// type=. It also carries four further attributes, from startDate to year, so it is more than a
// plain value.
std::string psp_differences_income_type(Date start, Date end, int month, int year) {
  return "\"01\" startDate= \"" + date(start) + "\" endDate= \"" + date(end) + "\" month= \"" +
         std::to_string(month) + "\" year= \"" + std::to_string(year) + "\"";
}

std::string psp_monthly_file_name(std::string_view service_code, int period, int year,
                                  const PspListKind& kind) {
  return file_name(service_code,
                   std::string(period_name(period, kind.program)) + " " +
                       digits(static_cast<std::uint16_t>(year), 4),
                   kind);
}

std::string psp_overtime_file_name(std::string_view service_code, Date today,
                                   const PspListKind& kind) {
  return file_name(service_code, std::string("Υπερωρίες "_cp) + today_digits(today), kind);
}

std::string psp_differences_file_name(std::string_view service_code, Date today,
                                      const PspListKind& kind) {
  // The word starts with a blank of its own, so together with the one from file_name two blanks
  // stand between the service code and it.
  return file_name(service_code, std::string(" Διαφορές "_cp) + today_digits(today), kind);
}

// Takes the budget codes from the catalogue once, for as many items as both the map and the
// catalogue have, and then sets the tables for a monthly file without a person. The overtime
// period starts as two empty dates until overtime_header replaces it.
PspWriter::PspWriter(ReportOutput& out, const PayItemsCatalogue& catalogue,
                     PspAddresses addresses, PspListKind kind)
    : buf_(out),
      map_(psp_item_map(kind.program)),
      addresses_(std::move(addresses)),
      kind_(kind),
      overtime_period_(income_period(Date{}, Date{})) {
  // The budget codes follow the catalogue of the run (a bonus list's own names item 0 0218).
  for (int i = 0; i < map_.item_count && i < catalogue.item_count(); ++i)
    catalogue_kae_[static_cast<std::size_t>(i)] = xml_text(catalogue.electronic_code(i));
  reset_codes(true, nullptr);
}

// Rebuilds codes_ and kae_ from their base tables and lays the exceptions over them. A later step
// wins over an earlier one: administrative codes, the bonus list's code, the single teaching code,
// and last the option words. The map and the kind of list stay the same for a writer, so only the
// file and the lump-sum mark can change the result.
void PspWriter::reset_codes(bool monthly, const PspPerson* person) {
  const bool lump_sum = person && tsmede_lump_sum_kind(person->deduction_kind);
  const CodesKey key{monthly, lump_sum};
  // Employees with the same key share the tables: after one of deduction kind 4, one of kind 6
  // rebuilds nothing, but one of kind 2 does.
  if (codes_key_ == key) return;
  codes_key_ = key;
  codes_ = {};
  std::copy(map_.codes.begin(), map_.codes.end(), codes_.begin());
  // Restored from the untouched copy, because an earlier monthly key may have put the teaching
  // budget codes over these.
  for (std::size_t i = 0; i < kae_.size(); ++i) kae_[i] = catalogue_kae_[i];
  // In the overtime file administrative staff of either program get these two codes; in the
  // monthly file only where the map asks for them.
  if (kind_.administrative && (!monthly || map_.monthly_admin_codes)) {
    codes_[item::innovative_action] = "20";
    codes_[item::special_education] = "12";
  }
  // Stands before the teaching loop, which wins for any item that both of them set.
  if (monthly && kind_.bonus) codes_[item::basic_salary] = "149";
  if (monthly && !kind_.administrative && !map_.teaching_earning_code.empty()) {
    // Teaching staff's earnings reach the authority under one code and one budget line.
    for (int i = item::first_earning; i <= map_.performance_bonus; ++i) {
      codes_[static_cast<std::size_t>(i)] = map_.teaching_earning_code;
      kae_[static_cast<std::size_t>(i)] = map_.teaching_earning_kae;
    }
    kae_[static_cast<std::size_t>(map_.employer_item)] = map_.teaching_employer_kae;
    // This is the budget code that monthly_totals puts on the etKAE line.
    kae_[static_cast<std::size_t>(map_.employer_supplement)] = map_.teaching_employer_kae;
  }
  if (kind_.eidika || kind_.teady) {
    for (const PspOptionCode& c : map_.option_codes) {
      // Either option word applies the whole list. An employee of kind 4 or 6 is passed over for a
      // marked item and keeps the code set so far, which is why the lump-sum mark is part of the
      // key.
      if (c.not_for_tsmede_lump_sum && lump_sum) continue;
      codes_[static_cast<std::size_t>(c.item)] = c.code;
    }
  }
}

// --- Monthly file -------------------------------------------------------------------------

void PspWriter::monthly_header(int period, int year, std::string_view organisation_id,
                               int month_paid) {
  // Kept for income, which compares it with the leave-compensation period to choose the income
  // type.
  period_ = period;
  int month = period;
  int period_type = kind_.same_year ? 1 : map_.regular_period_type;
  if (period >= 13 && period <= 15) {
    // Easter is sent as 13, Christmas as 15 and the leave allowance as 14.
    static constexpr int kBonusMonth[] = {13, 15, 14};
    // The range test keeps the index within the three entries: period 13 is sent as 13, 14 as 15
    // and 15 as 14. The period type 11 set next also replaces the 1 of the same-year option.
    month = kBonusMonth[period - 13];
    period_type = 11;
  } else if (period == map_.leave_compensation_period) {
    // This period is sent under the month of payment, while its period type stays as chosen above.
    month = month_paid;
  }
  write("<?xml version=\"1.0\" encoding=\"UTF-8\"?><psp xmlns=\"" +
        xml_setting_text(addresses_.namespace_2_3) + "\" ");
  write("xmlns:xsi=\"" + xml_setting_text(addresses_.xsi_namespace) + "\" xsi:schemaLocation=\"" +
        xml_setting_text(addresses_.namespace_unversioned) + " psp-2.3.xsd\">");
  end_line();
  write("<header><schemaVersion value=\"2.3\"/><transaction>");
  write("<period month=\"" + std::to_string(month) + "\" year=\"" + std::to_string(year) +
        "\"/><periodType value=\"" + std::to_string(period_type) + "\"/>");
  write("<appType>initial</appType></transaction></header>");
  end_line();
  write("<body><organizations><organization id=\"" + xml_text(trim_right(organisation_id)) +
        "\"><employees>");
  end_line();
  buf_.flush();
}

void PspWriter::employee_identification(const PspPerson& p) {
  // The codes can depend on the person's deduction kind, so they are set before anything else; the
  // income that follows must be the same person's.
  reset_codes(true, &p);
  identification("", p, true);
  buf_.flush();
}

// The identification of both flavours; the monthly file adds the identity card, the AMKA
// and the new-entrant mark.
void PspWriter::identification(std::string_view ns, const PspPerson& person, bool monthly) {
  // The prefix is empty for the monthly file and "ns:" for the overtime file. It goes into opening
  // and closing tags alike, or they wouldn't match.
  const std::string_view p = ns;
  put(buf_, "<", p, "employee><", p, "identification><", p, "lastName>",
      Xml{trim_right_view(person.surname)}, "</", p, "lastName>");
  put(buf_, "<", p, "firstName>", Xml{trim_right_view(person.first_name)}, "</", p, "firstName>");
  if (monthly) {
    write("<policeId>");
    if (map_.sends_police_id) put_xml_text(buf_, trim_right_view(person.id_card_no));
    write("</policeId>");
  }
  const Xml tin{trim_right_view(person.tax_id)};
  put(buf_, "<", p, "tin>", tin, "</", p, "tin>");
  end_line();
  // Sent as stored, without the trimming that the names and the tax number get.
  if (monthly) put(buf_, "<amka>", Xml{person.amka}, "</amka>");
  // A register number of blanks alone counts as missing, and the tax number takes its place where
  // the map allows it. Only the test trims: a number that is there is sent with its trailing
  // blanks.
  const bool no_register_no = map_.amm_or_tax_id && trim_right_view(person.register_no).empty();
  put(buf_, "<", p, "amm>", no_register_no ? tin : Xml{person.register_no}, "</", p, "amm>");
  put(buf_, "<", p, "category value=\"", category(person), "\" />");
  put(buf_, "<", p, "scale> <", p, "mk>", person.pay_grade, "</", p, "mk> </", p, "scale>");
  // The empty element is the whole mark: present for deduction kind 2, absent for the others.
  if (monthly && person.deduction_kind == 2) write("<newInsured/>");
  put(buf_, "<", p, "bankAccount iban=\"GR", Xml{person.iban}, "\" /></", p, "identification>");
  put(buf_, "<", p, "payment contractType=\"", map_.contract_type, "\" >");
  end_line();
}

void PspWriter::de_element(std::string_view ns, const PspPerson& person, const PspDeduction& de,
                           double value) {
  // The value may arrive with an employer share already taken off, so it can be zero or below: 30
  // less a share of 30 writes no element.
  if (value <= 0) return;
  put(buf_, "<", ns, "de code=\"", codes_[static_cast<std::size_t>(de.item)], "\"");
  if (de.loan != PspLoan::none) put(buf_, " loanNumber=\"", loan_number(person, de.loan), "\"");
  put(buf_, " amount=\"", Amount{value}, "\"/>");
  end_line();
}

void PspWriter::income(const PspPerson& p, const ResultsVector& items,
                       const PspEmployerAmounts& e) {
  std::string_view type = kind_.quarterly ? "\"02\"" : "\"00\"";
  // Leave compensation wins over the quarterly type. The types hold their own quotes, since the
  // income element adds none.
  if (period_ == map_.leave_compensation_period) type = "\"04\"";
  income(p, items, e, type);
}

// Writes the earnings above zero in the map's order, then leaves the employer lines and deductions
// to income_elements, which the overtime file uses too. The type must come with its quotes.
void PspWriter::income(const PspPerson& p, const ResultsVector& items,
                       const PspEmployerAmounts& e, std::string_view type) {
  put(buf_, "<income type=", type, ">");
  for (int item : map_.earnings) {
    if (items[item] <= 0) continue;
    put(buf_, " <gr code=\"", codes_[static_cast<std::size_t>(item)], "\" kae=\"", kae(item),
        "\"  amount=\"", Amount{items[item]}, "\"/>");
    end_line();
  }
  end_line();
  income_elements("", p, items, e, map_.monthly_employer, map_.monthly_deductions);
  end_line();
  write("</income>");
  buf_.flush();
}

// The employer lines and the deductions of an employee's income, in the order of the map.
// A deduction that carries an employer share sends the employee's own part.
void PspWriter::income_elements(std::string_view ns, const PspPerson& p,
                                const ResultsVector& items, const PspEmployerAmounts& e,
                                std::span<const PspEmployerLine> employer_lines,
                                std::span<const PspDeduction> deductions) {
  for (const PspEmployerLine& line : employer_lines) {
    const double value = share(line.amount, e, items, map_);
    if (value <= 0) continue;
    // An empty code stands for the employer item's, read from codes_ and so with the changes of
    // reset_codes; a code fixed in the map's line is not affected by them.
    const std::string_view code =
        line.code.empty() ? codes_[static_cast<std::size_t>(map_.employer_item)] : line.code;
    put(buf_, "<", ns, "et code=\"", code, "\" kae=\"", line.kae.empty() ? kae(line.kae_item) : line.kae,
        "\" amount=\"", Amount{value}, "\"/>");
    end_line();
  }
  for (const PspDeduction& de : deductions) {
    // A negative index means no condition. Otherwise the other item decides: when it is zero or
    // less, this deduction is left out whatever its own amount.
    if (de.only_when >= 0 && items[de.only_when] <= 0) continue;
    if (de.court_orders) {
      // Court orders are sent as what they are rather than as the item that carries them.
      if (items[de.item] <= 0) continue;
      // The item decides only whether the orders are sent; the amounts come from the person. With
      // the item at 150, a garnishment of 100 and an alimony of 50 go out as two elements.
      if (p.garnishment > 0) {
        put(buf_, "<", ns, "de code=\"5000100\" amount=\"", Amount{p.garnishment}, "\"/>");
        end_line();
      }
      if (p.alimony > 0) {
        put(buf_, "<", ns, "de code=\"5000200\" amount=\"", Amount{p.alimony}, "\"/>");
        end_line();
      }
      // Going on to de_element would send the same money a second time under the item's own code.
      continue;
    }
    // An item of 100 that carries an employer share of 60 is sent as 40.
    de_element(ns, p, de, items[de.item] - share(de.less, e, items, map_));
  }
}

// An income without earnings or employer lines: it holds the income tax and the teady_purchase
// item, each when above zero. With both at zero the element is still opened and closed. As in
// income, the type brings its own quotes.
void PspWriter::deductions_only_income(const ResultsVector& items, std::string_view type) {
  put(buf_, "<income type=", type, ">");
  if (items[map_.income_tax] > 0) {
    put(buf_, "<de code=\"", codes_[static_cast<std::size_t>(map_.income_tax)], "\" amount=\"",
        Amount{items[map_.income_tax]}, "\"/>");
    end_line();
  }
  if (items[map_.teady_purchase] > 0) {
    // The code is fixed here, so neither the map's table nor reset_codes can change it.
    put(buf_, "<de code=\"4012505\" amount=\"", Amount{items[map_.teady_purchase]}, "\"/>");
    end_line();
  }
  end_line();
  write("</income>");
  buf_.flush();
}

void PspWriter::net_amounts(const ResultsVector& items) {
  net_amounts_with("", items);
  buf_.flush();
}

void PspWriter::net_amounts_with(std::string_view ns, const ResultsVector& items) {
  const std::string_view p = ns;
  // Both instalments are sent whatever their amount, zero included, unlike earnings and
  // deductions, which must be above zero.
  put(buf_, "<", p, "netAmount1 value=\"", Amount{items[map_.first_instalment]}, "\"/>");
  put(buf_, "<", p, "netAmount2 value=\"", Amount{items[map_.second_instalment]}, "\"/>");
  put(buf_, "</", p, "payment>");
  put(buf_, "</", p, "employee>");
  end_line();
}

// gross, deduction and employerTax by the program's formulas, then the two instalments. The
// monthly file breaks the line right after the employerTax value.
void PspWriter::totals_attributes(std::string_view prefix, const ResultsVector& s,
                                  bool split_line) {
  put(buf_, "<", prefix, "totals gross=\"", Amount{total(map_.gross, s)}, "\" deduction=\"",
      Amount{total(map_.deduction, s)}, "\" employerTax=\"", Amount{total(map_.employer_tax, s)});
  if (split_line) end_line();
  // This piece begins with the closing quote of employerTax, so with split_line the break falls
  // before that quote.
  put(buf_, "\" netAmount1=\"", Amount{s[map_.first_instalment]}, "\" netAmount2=\"",
      Amount{s[map_.second_instalment]}, "\"/>");
  end_line();
}

void PspWriter::monthly_totals(const ResultsVector& list_sums, const PspEmployerAmounts& e) {
  // The last employee may have left the tables in the lump-sum state. The budget-code lines are
  // for the whole list and need the tables without a person.
  reset_codes(true, nullptr);
  ResultsVector s = list_sums;
  write("</employees>");
  end_line();
  totals_attributes("", s, true);
  write("<totalsKAE>");
  end_line();
  write("<grKAE>");
  end_line();
  earnings_kae_lines(s);
  write("</grKAE>");
  end_line();
  write("<deKAE>");
  end_line();
  deductions_kae_lines(s, e);
  write("</deKAE>");
  end_line();
  write("<etKAE>");
  end_line();
  const PspCommitment& employer = map_.employer_commitment;
  // This line is written even when its amount is zero, unlike the lines of the earnings and the
  // deductions.
  put(buf_, "<KAE value=\"", kae(map_.employer_supplement), "\" amount=\"",
      Amount{total(map_.employer_kae_amount, s)}, "\" Commitment=\"",
      kind_.administrative ? employer.administrative : employer.teaching, "\"/>");
  end_line();
  // Innermost first: the first two tags close what was opened above, the other four what
  // monthly_header opened.
  for (std::string_view tag : {"</etKAE>", "</totalsKAE>", "</organization>", "</organizations>",
                               "</body>", "</psp>"}) {
    write(tag);
    end_line();
  }
  buf_.flush();
}

void PspWriter::earnings_kae_lines(const ResultsVector& sums) {
  // Merging moves amounts from one item to another, so it works on a copy and the caller's sums
  // stay whole for the deduction lines.
  ResultsVector s = sums;
  if (!kind_.administrative && !map_.teaching_earnings_commitment.empty()) {
    // A partial total of 1000 and a bonus of 50 give a single line of 1050.
    const double earnings = s[map_.partial_total] + s[map_.performance_bonus];
    if (earnings > 0) {
      put(buf_, "<KAE value=\"", kae(map_.partial_total), "\" amount=\"", Amount{earnings},
          "\" Commitment=\"", map_.teaching_earnings_commitment, "\"/>");
      end_line();
    }
    // Without this return the item lines would follow and count the same money again.
    return;
  }
  // Items that share a budget code share its line; administrative staff have codes of their
  // own for items 6 and 8 and keep their lines.
  for (const auto& [into, from] : map_.merged_earnings) {
    if (kae(into) != kae(from)) continue;
    // With 300 in one item and 20 in the other under the same budget code, one line of 320 is
    // written; the emptied item is then skipped as zero.
    s[into] += s[from];
    s[from] = 0;
  }
  for (std::size_t index = 0; index < map_.earnings.size(); ++index) {
    const int item = map_.earnings[index];
    if (s[item] <= 0) continue;
    // The commitment goes by the place in the map's earnings list, not by the item number, so the
    // index also counts items skipped for having no amount.
    const PspCommitment c = psp_earning_commitment(static_cast<int>(index));
    put(buf_, "<KAE value=\"", kae(item), "\" amount=\"", Amount{s[item]}, "\" Commitment=\"",
        kind_.administrative ? c.administrative : c.teaching, "\"/>");
    end_line();
  }
}

// The deduction lines leave out the employer shares, give back what the credit note merged
// into a line that has its own, and merge the loans into their funds.
void PspWriter::deductions_kae_lines(const ResultsVector& sums, const PspEmployerAmounts& e) {
  ResultsVector s = sums;
  for (const PspKaeAdjustment& a : map_.kae_adjustments) {
    // Read from sums and stored in s, so each adjustment starts from the list's own amounts,
    // whatever an earlier one has stored. An item of 500 less a share of 300, less another item of
    // 40, plus a merged one of 25 gives 185.
    double value = sums[a.item] - share(a.less, e, sums, map_);
    for (int other : a.less_items)
      if (other >= 0) value -= sums[other];
    if (a.plus_item >= 0) value += sums[a.plus_item];
    s[a.item] = value;
  }
  // These amounts already stand in other lines and would count twice with one of their own.
  // Zeroing comes after the adjustments so that none of them can bring such an item back.
  for (int item : map_.kae_zeroed) s[item] = 0;
  for (int i : map_.kae_deductions) {
    if (s[i] <= 0) continue;
    // The budget code is cut from the authority code, its second to fifth characters: 4012505
    // would give 0125. The code must not be empty, because substr(1, 4) throws on an empty text.
    put(buf_, "<KAE value=\"", codes_[static_cast<std::size_t>(i)].substr(1, 4), "\" amount=\"",
        Amount{s[i]}, "\"/>");
    end_line();
  }
}

// --- Overtime file ------------------------------------------------------------------------

void PspWriter::overtime_header(const PspOvertimeHeader& h) {
  // Title and period are kept because each employee's income repeats them; overtime_income called
  // before this would write the constructor's empty dates.
  overtime_title_ = h.title;
  overtime_period_ = income_period(h.start, h.end);
  write("<?xml version=\"1.0\" encoding=\"UTF-8\"?><ns:psp xmlns:ns=\"" +
        xml_setting_text(addresses_.namespace_2_2) + "\">");
  write("<ns:header><ns:schemaVersion value=\"2.2\"/><ns:transaction>");
  write("<ns:period month=\"" + std::to_string(h.month) + "\" year=\"" + std::to_string(h.year) +
        "\"/><ns:periodType value=\"3\"/>");
  write("<ns:appType>initial</ns:appType>");
  end_line();
  write("<ns:orders><ns:type>1</ns:type><ns:deptName>" + xml_text(h.service_name));
  end_line();
  write("</ns:deptName><ns:startDate>" + date(h.start) + "</ns:startDate><ns:endDate>" + date(h.end));
  end_line();
  write("</ns:endDate><ns:decisionNo>" + xml_text("Αρ Απόφασης"_cp) + "</ns:decisionNo>");
  end_line();
  write("<ns:editor><ns:editorName>" + xml_text("ονομα Συντάκτη"_cp) +
        "</ns:editorName><ns:editorTel>0000000000</ns:editorTel>");
  end_line();
  write("<ns:editorEmail>" + xml_setting_text(addresses_.editor_email) +
        "</ns:editorEmail></ns:editor>");
  end_line();
  // The word and the title are joined while both are in code page 737 and converted together.
  write(" <ns:orderAdditionalData><ns:title>" + xml_text(std::string("Υπερωρίες "_cp) + h.title) +
        "</ns:title><ns:city>" + xml_text(h.service_city));
  end_line();
  write("</ns:city><ns:affirmText>");
  end_line();
  const std::string_view affirmation[] = {
      "Υπεύθυνη Δήλωση"_cp,
      "Οι υπάλληλοι που υπογράφουμε την κατάσταση αυτή δηλώνουμε ότι"_cp,
      "εργαστήκαμε υπερωριακά κατά το χρονικό διάστημα που αναγραφεται στην"_cp,
      "κατάσταση, τις ώρες που αναγράφονται πλάι στον καθένα μας και το"_cp,
      "ωρομίσθιο του κλιμακίου μας"_cp,
      "",
      "Εξουσιοδότηση"_cp,
      "",
      "Εξουσιοδοτείται ο υπάλληλος .............................. για την είσπραξη του"_cp,
      "πληρωτέου ποσού ............ Ευρώ."_cp,
      ""};
  // Each entry ends its own line, so the empty ones appear as blank lines in the text.
  for (std::string_view line : affirmation) {
    write(xml_text(line));
    end_line();
  }
  write(xml_text(h.service_city) + "..../..../.......");
  end_line();
  write(xml_text("Ο Διευθυντής"_cp));
  // Four line ends leave three blank lines between the director's title and the clearing officer's
  // name.
  for (int i = 0; i < 4; ++i) end_line();
  write(xml_text(h.clearing_officer));
  write("</ns:affirmText><ns:listNo>1");
  end_line();
  write("</ns:listNo></ns:orderAdditionalData>");
  end_line();
  write(" </ns:orders></ns:transaction></ns:header>");
  end_line();
  write("<ns:body><ns:organizations><ns:organization id=\"" + xml_text(trim_right(h.organisation_id)) +
        "\"><ns:employees>");
  end_line();
  buf_.flush();
}

void PspWriter::overtime_employee_identification(const PspPerson& p) {
  // With the monthly flag off, the bonus list's code and the single teaching code don't apply; the
  // administrative and option codes still can.
  reset_codes(false, &p);
  identification("ns:", p, false);
  buf_.flush();
}

void PspWriter::overtime_income(const PspPerson& p, const ResultsVector& items,
                                const PspEmployerAmounts& e) {
  // The stored period holds both dates with the quotes and the attribute name between them, so
  // this one piece fills startDate and endDate.
  put(buf_, "<ns:income type=\"0\" startDate=\"", overtime_period_, "\">");
  // The overtime pay is the partial total under two fixed codes. It is written without a test, so
  // the element is there even at zero.
  put(buf_, " <ns:gr code=\"155\" kae=\"0511\"  amount=\"", Amount{items[map_.partial_total]}, "\"");
  // The line end is also the white space XML requires between two attributes; without it amount
  // and description would run together.
  end_line();
  put(buf_, "description=\"", Xml{overtime_title_}, "\" units=\"");
  // For 10.5 hours at 4.00 the element says units="10.5" and payPerUnit="4.00".
  put_hours(buf_, items[item::overtime_hours]);
  put(buf_, "\" payPerUnit=\"", Amount{items[item::hourly_rate]}, "\"/>");
  end_line();
  const int bonus = map_.performance_bonus;
  if (items[bonus] > 0) {
    put(buf_, " <ns:gr code=\"", codes_[static_cast<std::size_t>(bonus)], "\" kae=\"", kae(bonus),
        "\"  amount=\"", Amount{items[bonus]}, "\"/>");
    end_line();
  }
  end_line();
  income_elements("ns:", p, items, e, map_.overtime_employer, map_.overtime_deductions);
  end_line();
  write("</ns:income>");
  buf_.flush();
}

void PspWriter::overtime_net_amounts(const ResultsVector& items) {
  net_amounts_with("ns:", items);
  buf_.flush();
}

// There are no budget-code lines here, so the code tables are not read and need no reset after the
// last employee.
void PspWriter::overtime_totals(const ResultsVector& sums) {
  write("</ns:employees>");
  end_line();
  totals_attributes("ns:", sums, false);
  // These close, innermost first, the elements that overtime_header left open around the
  // employees.
  for (std::string_view tag : {"</ns:organization>", "</ns:organizations>", "</ns:body>", "</ns:psp>"}) {
    write(tag);
    end_line();
  }
  buf_.flush();
}

}  // namespace payroll
