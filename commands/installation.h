// The installation a batch command works in, opened one way for every command: the
// installation settings of its root, DOS names mapped over the root with the diskette
// folder of the settings (drive A:), the working folder of the staff kind as the current
// folder and its data files.
#pragma once

#include <filesystem>
#include <string>

#include "core/base/program.h"
#include "core/records/services_record.h"
#include "platform/dos_path.h"
#include "store/data_files.h"
#include "store/installation_settings.h"

namespace payroll {

/// The entry of `table`, the services list at the host path `list`, whose code is `code`
/// (UTF-8, in any case); BadArguments naming the list when there is none.
ServicesRecord service_in(const ServicesTable& table, const std::string& code,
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

 private:
  InstallationSettings settings_;
  DosPathMapper mapper_;
  DataFiles data_;
};

}  // namespace payroll
