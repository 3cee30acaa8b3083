/*
 * Opens the electronic files of one list run and joins them to the hooks the list calls. The
 * constructor does the wiring: names and opens the XML file, opens the bank list file if the kind
 * has one, then builds the writers on top of them. A run ends through close_unplaced() or
 * abandon(), and written() reports the paths according to which files were opened and whether the
 * run was abandoned.
 */
#include "reports/lists/list_run_files.h"

namespace payroll {

namespace {

// The data-file layer appends ".xml" itself.
std::string without_extension(std::string name) {
  // Case-sensitive: "A.xml" becomes "A", while "A.XML" is kept whole and a bare ".xml" becomes
  // empty.
  if (name.size() >= 4 && name.compare(name.size() - 4, 4, ".xml") == 0) name.resize(name.size() - 4);
  return name;
}

PspListKind psp_kind(const ListRunKind& kind) {
  return {kind.administrative, kind.bonus, kind.quarterly, kind.program,
          kind.same_year,      kind.eidika, kind.teady};
}

std::string xml_name(const ServicesRecord& service, const ListRunKind& kind) {
  const PspListKind psp = psp_kind(kind);
  switch (kind.xml) {
    case KindXml::differences:
      return psp_differences_file_name(service.service_code(), kind.today, psp);
    case KindXml::overtime: return psp_overtime_file_name(service.service_code(), kind.today, psp);
    // A kind without an XML file still needs a name, because the constructor opens xml_ for every
    // kind, only with a false flag.
    case KindXml::monthly:
    case KindXml::none: break;
  }
  return psp_monthly_file_name(service.service_code(), kind.period, kind.year, psp);
}

}  // namespace

PspAddresses psp_addresses(const InstallationSettings& installation) {
  PspAddresses a;
  a.namespace_2_3 = installation.psp_namespace_2_3;
  a.namespace_unversioned = installation.psp_schema_location;
  a.namespace_2_2 = installation.psp_namespace_2_2;
  a.xsi_namespace = installation.xsi_namespace;
  a.editor_email = installation.editor_email;
  return a;
}

// Members are initialised in the order the class declares them, so xml_ must stay declared before
// xml_out_, which is built from it.
ListRunFiles::ListRunFiles(DataFiles& data, const InstallationSettings& installation,
                           const ServicesRecord& service, const PayItemsCatalogue& catalogue,
                           const ListRunKind& kind)
    : xml_(data.open_xml_file(without_extension(xml_name(service, kind)),
                              kind.list_mode && kind.xml != KindXml::none)),
      xml_written_(kind.list_mode && kind.xml != KindXml::none),
      bank_list_(data.open_bank_list_file(service.service_code(),
                                          kind.list_mode && kind.bank_list)),
      xml_out_(xml_.file) {
  if (bank_list_) bank_list_out_.emplace(*bank_list_);
  const ElectronicFilesSetup setup{psp_addresses(installation),
                                   psp_kind(kind),
                                   kind.period,
                                   kind.year,
                                   service.eap_code(),
                                   service.title(),
                                   kind.list_title,
                                   kind.overtime,
                                   kind.month};
  // files_ takes a null bank list output when the kind has none or the run is outside list mode.
  files_.emplace(setup, catalogue, xml_out_, bank_list_out_ ? &*bank_list_out_ : nullptr);
  if (kind.xml == KindXml::differences) {
    // The order matters: differences_ is built on *scratch_, and files_ must already exist to be
    // given it. Destruction runs in reverse, so differences_ goes before its scratch file.
    scratch_.emplace(data, xml_, kind.list_mode);
    differences_.emplace(*scratch_, catalogue, setup.addresses, setup.kind);
    files_->set_differences(&*differences_);
  }
}

std::vector<WrittenFile> ListRunFiles::close_unplaced() {
  std::vector<WrittenFile> written;
  // A file that yields nothing on closing is left out, so the result holds from zero to two
  // entries, the XML file first.
  if (auto xml = xml_.file.close_unplaced()) written.push_back(std::move(*xml));
  if (bank_list_)
    if (auto bank_list = bank_list_->close_unplaced()) written.push_back(std::move(*bank_list));
  return written;
}

void ListRunFiles::abandon() {
  xml_.file.abandon();
  if (bank_list_) bank_list_->abandon();
  abandoned_ = true;
}

std::vector<std::string> ListRunFiles::written() const {
  std::vector<std::string> paths;
  if (abandoned_) return paths;
  // Decided when the files were opened, not by whether they have been closed yet.
  if (xml_written_) paths.push_back(xml_.host_path);
  if (bank_list_) paths.push_back(bank_list_->path());
  return paths;
}

}  // namespace payroll
