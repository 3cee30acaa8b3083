// Test helpers for the data-file layer: a temporary installation with the working folders
// "sxoleia" and "dioik" (each with its mhtr and prints folders), the data files of
// "sxoleia" open over it, removed again at the end of the test.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/cp737.h"
#include "core/records/services_record.h"
#include "store/data_files.h"
#include "store/program_traits.h"
#include "store/services_table.h"
#include "store/whole_file.h"

namespace payroll {

struct TestInstallation {
  explicit TestInstallation(Program program = Program::permpay)
      : program(program),
        root(make_root()),
        mapper(DosPathSettings{root.string(), "", {}}),
        files(mapper, traits(program)) {
    for (const char* folder : {"sxoleia/mhtr", "sxoleia/prints", "dioik/mhtr", "dioik/prints"})
      std::filesystem::create_directories(root / folder);
    mapper.change_folder("sxoleia");
  }
  ~TestInstallation() { std::filesystem::remove_all(root); }

  /// Writes the services list of a working folder with services titled as given (code-page
  /// 737) and coded SCH1, SCH2, ...; returns it.
  ServicesTable write_services(const std::vector<std::string_view>& titles,
                               const char* folder = "sxoleia") const {
    std::vector<ServicesRecord> records;
    for (std::size_t i = 0; i < titles.size(); ++i) {
      ServicesRecord r;
      r.set_title(titles[i]);
      r.set_clearing_officer("ΟΦΦΙΚΕΡ"_cp);
      r.set_file_name("SCH" + std::to_string(i + 1));
      records.push_back(r);
    }
    return write_service_records(records, folder);
  }
  /// Writes the services list of a working folder with these records; returns it.
  ServicesTable write_service_records(const std::vector<ServicesRecord>& records,
                                      const char* folder = "sxoleia") const {
    ServicesTable table;
    for (const ServicesRecord& r : records) table.append(r);
    write_whole_file(root / folder / "sxoleia.dat", table.file_bytes());
    return table;
  }
  std::filesystem::path in_folder(const std::string& name) const { return root / "sxoleia" / name; }

  static std::filesystem::path make_root() {
    char pattern[] = "/tmp/test_installation_XXXXXX";
    return mkdtemp(pattern);
  }

  Program program;
  std::filesystem::path root;
  DosPathMapper mapper;
  DataFiles files;
};

}  // namespace payroll
