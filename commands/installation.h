// The installation a batch command works in, opened one way for every command: the
// installation settings of its root, DOS names mapped over the root with the diskette
// folder of the settings (drive A:), the working folder of the staff kind as the current
// folder and its data files.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "core/base/program.h"
#include "core/base/report_output.h"
#include "core/records/services_record.h"
#include "pdf/printout_pdf.h"
#include "platform/printer_models.h"
#include "platform/dos_path.h"
#include "store/data_files.h"
#include "store/installation_settings.h"

namespace payroll {

/// The place (1-based) in `table`, the services list at the host path `list`, of the
/// service whose code is `code` (UTF-8, in any case); BadArguments naming the list when
/// there is none.
int service_index(const ServicesTable& table, const std::string& code,
                  const std::filesystem::path& list);

class Installation {
 public:
  /// The working folder is the teaching staff's, with `admin` the administrative staff's.
  /// A settings file that does not read throws SettingsError or IoError; a root without the
  /// working folder is no installation: IoError{3} naming the folder.
  Installation(const std::filesystem::path& root, Program program, bool admin);
  Installation(const Installation&) = delete;
  Installation& operator=(const Installation&) = delete;

  const InstallationSettings& settings() const { return settings_; }
  DosPathMapper& mapper() { return mapper_; }
  DataFiles& data() { return data_; }

  /// The entry of the working folder's services list whose code is `code` (UTF-8, in any
  /// case); BadArguments naming the list when there is none. IoError when the list is missing.
  ServicesRecord service(const std::string& code);

  /// The host path of the working folder's services list, for messages.
  std::filesystem::path services_list() const;

  /// The employees per page of the settings file main1.dat in the root, the built-in
  /// number without one; a settings file that does not read throws SettingsError.
  int employees_per_page() const;

  /// Prints on printer port `port` (1..4) by its setting: the model's initialisation, then
  /// what `body` writes (with the model "PDF", the port receives the printout's PDF); the
  /// job ends when the port is closed. A port that fails throws IoError.
  void print(int port, PrinterModel model, PaperWidth paper,
             const std::function<void(ReportOutput&)>& body);

 private:
  std::filesystem::path root_;
  InstallationSettings settings_;
  DosPathMapper mapper_;
  DataFiles data_;
};

}  // namespace payroll
