#include "exports/psp_xml.h"

#include "core/base/cp737.h"
#include "core/base/dates.h"
#include "core/base/names.h"
#include "core/base/numtext.h"
#include "core/base/text.h"
#include "exports/xml_text.h"

namespace payroll {

namespace {

// The authority's code for every pay item; "--" marks items never sent.
constexpr std::array<std::string_view, kPermpayItemCount> kAuthorityCodes = {
    "1",       "4",       "9",       "7",       "41",      "11",      "203",     "6",
    "19",      "22",      "10",      "--",      "5",       "4012501", "--",      "3011300",
    "3081100", "4003101", "4003103", "4012501", "4012502", "4012503", "4013601", "3082400",
    "5000100", "4033500", "4033701", "4033900", "4034000", "4033800", "4035501", "3082500",
    "4008300", "4013500", "4012501", "4003101", "3082800", "4003700", "4999901", "3324100",
    "3324300", "--",      "--",      "--",      "--"};

// Commitments of the budget-code totals of the earnings, teaching and administrative staff;
// index 11 stands for item 12, index 12 for the employer total.
struct Commitment {
  std::string_view teaching;
  std::string_view administrative;
};
constexpr std::array<Commitment, 13> kCommitments = {{
    {"00060279", "00000150"}, {"00060281", "00000153"}, {"00060276", "00000155"},
    {"00000000", "00000163"}, {"00060266", "00088699"}, {"00060265", "00088706"},
    {"00060266", "00000149"}, {"00060264", "00000162"}, {"00060264", "00088704"},
    {"00060277", "00088699"}, {"00060267", "00000000"}, {"00060278", "00000154"},
    {"00060270", "00000160"},
}};
constexpr int kEmployerCommitment = 12;

constexpr int kEarningItems[] = {
    item::basic_salary,        item::family_allowance,     item::postgraduate,
    item::personal_difference, item::teaching_preparation, item::remote_area,
    item::innovative_action,   item::position_allowance,   item::executive,
    item::special_education,   item::extracurricular,      item::performance_bonus};

std::string_view commitment(int index, bool administrative) {
  const Commitment& c = kCommitments[index];
  return administrative ? c.administrative : c.teaching;
}

// The pieces of one element as one write. The employee elements are written tens of times
// per employee, so the pieces are joined in a buffer on the stack rather than in temporary
// strings; an element too long for it (a long record text) is written piece by piece.
template <class... Pieces>
void put(ReportOutput& out, const Pieces&... pieces) {
  const std::string_view views[] = {std::string_view(pieces)...};
  char joined[256];
  std::size_t size = 0;
  for (std::string_view v : views) {
    if (v.size() > sizeof joined - size) {
      for (std::string_view piece : views) out.write(piece);
      return;
    }
    v.copy(joined + size, v.size());
    size += v.size();
  }
  out.write(std::string_view(joined, size));
}

// Amounts: two decimals, a point, no padding, a minus sign when negative.
std::string amount(double x) { return amount_text(x, 0, 2); }

std::string date(Date d) { return date_text_iso(d); }

std::string category(const EmployeeRecord& r) {
  return xml_text(trim_right(r.branch()).substr(0, 2));
}

// The loan of slot 6 feeds item 34, that of slot 7 item 35; a reference of ten blanks is sent
// as 1.
std::string loan_number(const EmployeeRecord& r, int item) {
  const Loan loan = r.loan(item == item::teady_loan ? LoanSlot::teady : LoanSlot::mtpy);
  if (loan.loan_code == std::string(10, ' ')) return "1";
  return xml_text(loan.loan_code);
}

// Hours with one decimal, a trailing ".0" removed.
std::string hours_text(double hours) {
  std::string text = amount_text(hours, 0, 1);
  if (text.size() >= 2 && text.compare(text.size() - 2, 2, ".0") == 0) text.resize(text.size() - 2);
  return text;
}

std::string suffixes(const PspListKind& kind) {
  std::string text;
  if (kind.administrative) text += "  Διοικ"_cp;
  if (kind.quarterly) text += "  Τρίμ Αποδ"_cp;
  return text;
}

std::string file_name(std::string_view service_code, std::string_view middle,
                      const PspListKind& kind) {
  return "..\\xml\\" + trim_right(service_code.substr(0, 8)) + " " + std::string(middle) + suffixes(kind) +
         ".xml";
}

std::string today_digits(Date today) { return strip_slashes(date_text(today)); }

}  // namespace

PspEmployerAmounts& PspEmployerAmounts::operator+=(const PspEmployerAmounts& other) {
  e13 += other.e13;
  e1 += other.e1;
  e2 += other.e2;
  e3 += other.e3;
  return *this;
}

PspEmployerAmounts psp_employer_amounts(const std::array<double, 6>& employer_shares) {
  return {employer_shares[kTeadyEmployer], employer_shares[kPensionEmployer],
          employer_shares[kSupplementaryEmployer], employer_shares[kHealthEmployer]};
}

std::string psp_differences_income_type(Date start, Date end, int month, int year) {
  return "\"01\" startDate= \"" + date(start) + "\" endDate= \"" + date(end) + "\" month= \"" +
         std::to_string(month) + "\" year= \"" + std::to_string(year) + "\"";
}

std::string psp_monthly_file_name(std::string_view service_code, int period, int year,
                                  const PspListKind& kind) {
  return file_name(service_code,
                   std::string(period_name(period)) + " " + digits(static_cast<std::uint16_t>(year), 4),
                   kind);
}

std::string psp_overtime_file_name(std::string_view service_code, Date today,
                                   const PspListKind& kind) {
  return file_name(service_code, std::string("Υπερωρίες "_cp) + today_digits(today), kind);
}

std::string psp_differences_file_name(std::string_view service_code, Date today,
                                      const PspListKind& kind) {
  return file_name(service_code, std::string(" Διαφορές "_cp) + today_digits(today), kind);
}

PspWriter::PspWriter(ReportOutput& out, const PayItemsCatalogue& catalogue,
                     PspAddresses addresses, PspListKind kind)
    : out_(out), catalogue_(catalogue), addresses_(std::move(addresses)), kind_(kind) {
  reset_codes(true);
}

// The working copy of the code table, reset at every employee.
void PspWriter::reset_codes(bool bonus_rule) {
  codes_ = kAuthorityCodes;
  if (kind_.administrative) {
    codes_[item::innovative_action] = "20";
    codes_[item::special_education] = "12";
  }
  if (bonus_rule && kind_.bonus) codes_[item::basic_salary] = "149";
}

// The budget codes follow the catalogue of the run (a bonus list's own names item 0 0218).
std::string PspWriter::kae(int item) const { return xml_text(catalogue_.electronic_code(item)); }

// --- Monthly file -------------------------------------------------------------------------

void PspWriter::monthly_header(int period, int year, std::string_view organisation_id) {
  int month = period;
  int period_type = 1;
  if (period >= 13 && period <= 15) {
    // Easter is sent as 13, Christmas as 15 and the leave allowance as 14.
    static constexpr int kBonusMonth[] = {13, 15, 14};
    month = kBonusMonth[period - 13];
    period_type = 11;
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
}

void PspWriter::employee_identification(const EmployeeRecord& r) {
  reset_codes(true);
  identification("", r, true);
}

// The identification of both flavours; the monthly file adds the identity card, the AMKA
// and the new-entrant mark.
void PspWriter::identification(std::string_view ns, const EmployeeRecord& r, bool monthly) {
  const std::string_view p = ns;
  put(out_, "<", p, "employee><", p, "identification><", p, "lastName>", xml_text(trim_right(r.surname())),
      "</", p, "lastName>");
  put(out_, "<", p, "firstName>", xml_text(trim_right(r.first_name())), "</", p, "firstName>");
  if (monthly) put(out_, "<policeId>", xml_text(trim_right(r.id_card_no())), "</policeId>");
  put(out_, "<", p, "tin>", xml_text(trim_right(r.tax_id())), "</", p, "tin>");
  end_line();
  if (monthly) put(out_, "<amka>", xml_text(r.amka()), "</amka>");
  put(out_, "<", p, "amm>", xml_text(r.register_no()), "</", p, "amm>");
  put(out_, "<", p, "category value=\"", category(r), "\" />");
  put(out_, "<", p, "scale> <", p, "mk>", std::to_string(r.pay_grade()), "</", p, "mk> </", p, "scale>");
  if (monthly && r.deduction_kind() == 2) write("<newInsured/>");
  put(out_, "<", p, "bankAccount iban=\"GR", xml_text(r.iban()), "\" /></", p, "identification>");
  put(out_, "<", p, "payment contractType=\"1\" >");
  end_line();
}

void PspWriter::de_element(std::string_view prefix, const EmployeeRecord& r, int item,
                           double value) {
  if (value <= 0) return;
  put(out_, "<", prefix, "de code=\"", codes_[item], "\"");
  if (item == item::teady_loan || item == item::mtpy_loan)
    put(out_, " loanNumber=\"", loan_number(r, item), "\"");
  put(out_, " amount=\"", amount(value), "\"/>");
  end_line();
}

void PspWriter::income(const EmployeeRecord& r, const ResultsVector& items,
                       const PspEmployerAmounts& e) {
  income(r, items, e, kind_.quarterly ? "\"02\"" : "\"00\"");
}

void PspWriter::income(const EmployeeRecord& r, const ResultsVector& employee_items,
                       const PspEmployerAmounts& e, std::string_view type) {
  ResultsVector items = employee_items;  // the reductions below stay in this copy
  put(out_, "<income type=", type, ">");
  for (int item : kEarningItems) {
    if (items[item] <= 0) continue;
    put(out_, " <gr code=\"", codes_[item], "\" kae=\"", kae(item), "\"  amount=\"", amount(items[item]), "\"/>");
    end_line();
  }
  end_line();
  employer_elements("", kae(item::employer_supplement), e);
  items[item::employer_supplement] = e.e13;
  if (items[item::employer_supplement] > 0) {
    put(out_, "<et code=\"", codes_[item::employer_supplement], "\" kae=\"",
        kae(item::employer_supplement), "\" amount=\"", amount(items[item::employer_supplement]),
        "\"/>");
    end_line();
  }
  // The employee's own share of that fund remains.
  items[item::teady] -= items[item::employer_supplement];
  // A ΤΕΑΧ member's item 24 and its employer share have no authority code: they reach the
  // totals but no employee element.
  for (int i = item::first_deduction; i <= item::pension_0824; ++i) de_element("", r, i, items[i]);
  if (items[item::garnishment] > 0) {
    // Court orders are sent as what they are rather than as the item that carries them.
    if (r.garnishment() > 0) {
      put(out_, "<de code=\"5000100\" amount=\"", amount(r.garnishment()), "\"/>");
      end_line();
    }
    if (r.alimony() > 0) {
      put(out_, "<de code=\"5000200\" amount=\"", amount(r.alimony()), "\"/>");
      end_line();
    }
  }
  items[item::tsmede_pension] -= e.e1;
  items[item::tsmede_health] -= e.e3;
  items[item::tsmede_supplementary] -= e.e2;
  for (int i = item::tsmede_pension; i <= item::last_deduction; ++i) de_element("", r, i, items[i]);
  end_line();
  write("</income>");
}

void PspWriter::deductions_only_income(const ResultsVector& items, std::string_view type) {
  put(out_, "<income type=", type, ">");
  if (items[item::income_tax] > 0) {
    put(out_, "<de code=\"", codes_[item::income_tax], "\" amount=\"",
        amount(items[item::income_tax]), "\"/>");
    end_line();
  }
  if (items[item::teady_purchase] > 0) {
    put(out_, "<de code=\"4012505\" amount=\"", amount(items[item::teady_purchase]), "\"/>");
    end_line();
  }
  end_line();
  write("</income>");
}

void PspWriter::net_amounts(const ResultsVector& items) { net_amounts_with("", items); }

void PspWriter::net_amounts_with(std::string_view ns, const ResultsVector& items) {
  const std::string_view p = ns;
  put(out_, "<", p, "netAmount1 value=\"", amount(items[item::first_instalment]), "\"/>");
  put(out_, "<", p, "netAmount2 value=\"", amount(items[item::second_instalment]), "\"/>");
  put(out_, "</", p, "payment>");
  put(out_, "</", p, "employee>");
  end_line();
}

// The pension fund's employer contributions, each when above zero.
void PspWriter::employer_elements(std::string_view ns, std::string_view kae_text,
                                  const PspEmployerAmounts& e) {
  const std::pair<std::string_view, double> employer[] = {
      {"4033500", e.e1}, {"4033800", e.e2}, {"4034000", e.e3}};
  for (const auto& [code, value] : employer) {
    if (value <= 0) continue;
    put(out_, "<", ns, "et code=\"", code, "\" kae=\"", kae_text, "\" amount=\"", amount(value), "\"/>");
    end_line();
  }
}

// gross = Σ14 − Σ13, deduction = Σ41 − Σ13, employerTax = Σ13, then the two instalments. The
// monthly file breaks the line right after the employerTax value.
void PspWriter::totals_attributes(std::string_view prefix, const ResultsVector& s,
                                  bool split_line) {
  write("<" + std::string(prefix) + "totals gross=\"" +
        amount(s[item::gross] - s[item::employer_supplement]) + "\" deduction=\"" +
        amount(s[item::deductions_total] - s[item::employer_supplement]) + "\" employerTax=\"" +
        amount(s[item::employer_supplement]));
  if (split_line) end_line();
  write("\" netAmount1=\"" + amount(s[item::first_instalment]) + "\" netAmount2=\"" +
        amount(s[item::second_instalment]) + "\"/>");
  end_line();
}

void PspWriter::monthly_totals(const ResultsVector& list_sums, const PspEmployerAmounts& e) {
  ResultsVector s = list_sums;
  write("</employees>");
  end_line();
  totals_attributes("", s, true);
  write("<totalsKAE>");
  end_line();
  write("<grKAE>");
  end_line();
  // Items that share a budget code share its line; administrative staff have codes of their
  // own for items 6 and 8 and keep their lines.
  for (const auto& [into, from] : {std::pair{4, 6}, std::pair{7, 8}}) {
    if (kae(into) != kae(from)) continue;
    s[into] += s[from];
    s[from] = 0;
  }
  for (int index = 0; index < 12; ++index) {
    const int item = kEarningItems[index];
    if (s[item] <= 0) continue;
    write("<KAE value=\"" + kae(item) + "\" amount=\"" + amount(s[item]) + "\" Commitment=\"" +
          std::string(commitment(index, kind_.administrative)) + "\"/>");
    end_line();
  }
  write("</grKAE>");
  end_line();
  // The deduction lines leave out the employer shares and merge the loans into their funds.
  // The sums already carry the credit note's merges (17 += 18, 19 += 20 + 21, 25 += 26 + 27),
  // so item 18 is not added to the ΜΤΠΥ line a second time.
  s[item::tsmede_pension] =
      s[item::tsmede_pension] - e.e1 - s[item::tsmede_special] - s[item::tsmede_lump_sum];
  s[item::tsmede_health] -= e.e3;
  s[item::tsmede_supplementary] -= e.e2;
  s[item::teady] = s[item::teady] + s[item::teady_loan] - e.e13;
  s[item::teady_new] = s[item::teady_purchase] = s[item::teady_loan] = 0;
  s[item::mtpy] = s[item::mtpy] + s[item::mtpy_loan];
  s[item::mtpy_new] = s[item::mtpy_loan] = 0;
  write("<deKAE>");
  end_line();
  for (int i = item::first_deduction; i <= item::last_deduction; ++i) {
    if (s[i] <= 0) continue;
    write("<KAE value=\"" + std::string(codes_[i].substr(1, 4)) + "\" amount=\"" + amount(s[i]) +
          "\"/>");
    end_line();
  }
  write("</deKAE>");
  end_line();
  write("<etKAE>");
  end_line();
  write("<KAE value=\"" + kae(item::employer_supplement) + "\" amount=\"" +
        amount(s[item::employer_supplement]) + "\" Commitment=\"" +
        std::string(commitment(kEmployerCommitment, kind_.administrative)) + "\"/>");
  end_line();
  for (std::string_view tag : {"</etKAE>", "</totalsKAE>", "</organization>", "</organizations>",
                               "</body>", "</psp>"}) {
    write(tag);
    end_line();
  }
}

// --- Overtime file ------------------------------------------------------------------------

void PspWriter::overtime_header(const PspOvertimeHeader& h) {
  overtime_title_ = h.title;
  overtime_start_ = h.start;
  overtime_end_ = h.end;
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
  for (std::string_view line : affirmation) {
    write(xml_text(line));
    end_line();
  }
  write(xml_text(h.service_city) + "..../..../.......");
  end_line();
  write(xml_text("Ο Διευθυντής"_cp));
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
}

void PspWriter::overtime_employee_identification(const EmployeeRecord& r) {
  reset_codes(false);
  identification("ns:", r, false);
}

void PspWriter::overtime_income(const EmployeeRecord& r, const ResultsVector& employee_items,
                                const PspEmployerAmounts& e) {
  ResultsVector items = employee_items;
  write("<ns:income type=\"0\" startDate=\"" + date(overtime_start_) + "\" endDate=\"" +
        date(overtime_end_) + "\">");
  write(" <ns:gr code=\"155\" kae=\"0511\"  amount=\"" + amount(items[item::partial_total]) + "\"");
  end_line();
  write("description=\"" + xml_text(overtime_title_) + "\" units=\"" +
        hours_text(items[item::overtime_hours]) + "\" payPerUnit=\"" +
        amount(items[item::hourly_rate]) + "\"/>");
  end_line();
  if (items[item::performance_bonus] > 0) {
    write(" <ns:gr code=\"" + std::string(codes_[item::performance_bonus]) + "\" kae=\"" +
          kae(item::performance_bonus) + "\"  amount=\"" + amount(items[item::performance_bonus]) +
          "\"/>");
    end_line();
  }
  end_line();
  if (items[item::employer_supplement] > 0) {
    write("<ns:et code=\"" + std::string(codes_[item::employer_supplement]) + "\" kae=\"" +
          kae(item::employer_supplement) + "\" amount=\"" +
          amount(items[item::employer_supplement]) + "\"/>");
    end_line();
    items[item::teady] -= items[item::employer_supplement];
  }
  employer_elements("ns:", "0292", e);
  items[item::tsmede_pension] -= e.e1;
  items[item::tsmede_health] -= e.e3;
  items[item::tsmede_supplementary] -= e.e2;
  for (int i = item::first_deduction; i <= item::last_deduction; ++i)
    de_element("ns:", r, i, items[i]);
  end_line();
  write("</ns:income>");
}

void PspWriter::overtime_net_amounts(const ResultsVector& items) {
  net_amounts_with("ns:", items);
}

void PspWriter::overtime_totals(const ResultsVector& sums) {
  write("</ns:employees>");
  end_line();
  totals_attributes("ns:", sums, false);
  for (std::string_view tag : {"</ns:organization>", "</ns:organizations>", "</ns:body>", "</ns:psp>"}) {
    write(tag);
    end_line();
  }
}

}  // namespace payroll
