/*
 * Turns picked employee positions into PDF files. Position n selects record n of both the employee
 * file and the register; a pair that has a payslip goes through payslip() into a PdfPrintout,
 * either its own or the one shared by the service. write() leaves a finished file under its
 * temporary name and notes it in written_; run() places the noted files together at the end, and
 * the destructor deletes those still noted.
 */
#include "reports/register/payslip_files.h"

#include <unistd.h>

#include <set>
#include <vector>

#include "core/base/cp737.h"
#include "core/base/failure.h"
#include "pdf/printout_pdf.h"
#include "reports/register/payslip.h"

namespace payroll {

namespace {

class PayslipWriter {
 public:
  PayslipWriter(DataFiles& data, const PayslipSources& sources, const PayslipRequest& request)
      : data_(data), sources_(sources), request_(request), sequences_(printer_sequences(PrinterModel::pdf)) {}

  ~PayslipWriter() {
    for (const WrittenFile& w : written_) ::unlink(w.temporary.c_str());  // never put in place
  }

  RunSummary run() {
    summary_.nobody_text = "Δεν υπάρχουν εργαζόμενοι με καταχώρηση στο μητρώο"_cp;
    PdfPrintout service_file(sequences_, PaperWidth::narrow);
    // The optional is tested for presence, so position 0 does not end the loop.
    while (const std::optional<std::size_t> n = sources_.picked.next()) {
      const PayslipEmployee employee = sources_.employees.read(*n);
      const RegisterRecord record = sources_.register_file.read(*n);
      if (!has_payslip(employee, record, request_.slot)) continue;
      ++summary_.employees;
      if (request_.one_file) {
        print(service_file, employee, record);
        continue;
      }
      PdfPrintout own(sequences_, PaperWidth::narrow);
      print(own, employee, record);
      write(own_name(employee, *n), own);
    }
    // With nobody to print, the shared printout stays empty and no file is made from it.
    if (request_.one_file && !summary_.nobody())
      write(service_payslips_file_name(sources_.service.service_code(), request_.slot, request_.year),
            service_file);
    put_in_place(written_);
    // Once placed, the files leave the list, so that the destructor has nothing to unlink.
    written_.clear();
    return summary_;
  }

 private:
  void print(ReportOutput& out, const PayslipEmployee& employee, const RegisterRecord& record) {
    payslip({out, sources_.office, sources_.service, sequences_, sources_.catalogue, request_.year, sources_.program},
            employee, record, request_.slot);
  }

  std::string own_name(const PayslipEmployee& employee, std::size_t n) {
    std::string name = payslip_file_name(employee, request_.slot, request_.year);
    // Size less 4 is the spot before ".pdf": for n = 2 a repeated "111111111-2027-01.pdf" becomes
    // "111111111-2027-01-3.pdf". file_key turns a hyphen in the key into "_", so the added hyphen
    // cannot produce another record's plain name.
    if (!names_.insert(name).second) name.insert(name.size() - 4, "-" + std::to_string(n + 1));
    return name;
  }

  void write(const std::string& name, PdfPrintout& printout) {
    TextFile file = data_.create_text_file(std::string("PRINTS\\") + name);
    printout.write_pdf([&](std::string_view piece) { file.write(piece); });
    std::optional<WrittenFile> written = file.close_unplaced();
    if (written) written_.push_back(*written);
    summary_.add_file(data_.mapper(), file.path());
  }

  DataFiles& data_;
  const PayslipSources& sources_;
  const PayslipRequest& request_;
  PrinterSequences sequences_;
  RunSummary summary_;
  std::set<std::string> names_;
  std::vector<WrittenFile> written_;  // under their temporary names until every file is written
};

}  // namespace

PayslipEmployee PayslipEmployeeFile::read(std::size_t n) {
  // The returned PayslipEmployee holds its own strings, so this buffer may end with the call.
  std::vector<std::uint8_t> bytes(file_.record_size());
  file_.read(n, bytes);
  if (program_ == Program::subpay) return payslip_employee(SubpayRecord(bytes));
  return payslip_employee(EmployeeRecord(bytes));
}

RunSummary write_payslips(DataFiles& data, const PayslipSources& sources, const PayslipRequest& request) {
  return PayslipWriter(data, sources, request).run();
}

}  // namespace payroll
