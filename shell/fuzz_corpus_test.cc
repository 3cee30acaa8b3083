// Replays fixed seed inputs through the fuzz bodies of the shell's readers (the settings
// files, the settings builder and its access-code line, the services list and its lookup):
// every truncation of a well-formed input, single-byte changes of it, and random byte strings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/cp737.h"
#include "core/base/fuzz_support.h"
#include "core/records/services_record.h"
#include "shell/access_code_fuzz.h"
#include "shell/installation_settings_fuzz.h"
#include "shell/services_table_fuzz.h"
#include "shell/settings_file_fuzz.h"
#include "shell/settings_fuzz.h"

namespace payroll {
namespace {

void replay(void (*body)(FuzzInput), std::vector<FuzzSeed> seeds, std::size_t random_size) {
  const FuzzSeed valid = seeds.front();
  for (auto& more : {fuzz_truncations(valid), fuzz_mutations(valid, 300),
                     fuzz_random_inputs(100, random_size)})
    seeds.insert(seeds.end(), more.begin(), more.end());
  for (const FuzzSeed& seed : seeds)
    EXPECT_NO_THROW(body(seed)) << "input: " << fuzz_text(seed);
}

TEST(FuzzCorpus, SettingsFile) {
  const SettingsLines lines = {std::string("ΔΙΕΥΘΥΝΣΗ Π.Ε. ΜΑΓΝΗΣΙΑΣ"_cp), "line 1", "", "",
                               "4.10", "1234", "30"};
  replay(fuzz_settings_file,
         {fuzz_seed(encode_settings_file(lines)), fuzz_seed("a\r\nb\nc\x1a" "d"),
          FuzzSeed(300, 'x')},
         600);
}

TEST(FuzzCorpus, InstallationSettings) {
  replay(fuzz_installation_settings,
         {fuzz_seed(format_installation_settings(default_installation_settings())),
          fuzz_seed("lpt1 = command: lp -d office -o raw\nsignature = Μισθοδοσία\n"),
          fuzz_seed("lpt2 = nonsense\n"), fuzz_seed("signature = \xE2\x82\xAC\n"),
          fuzz_seed("=\n"), fuzz_seed("  # comment\r\n\t\n")},
         200);
}

TEST(FuzzCorpus, ServicesTable) {
  ServicesTable table;
  for (const char* code : {"SCH1", "sch1 ", "ΔΗΜ1ΒΟΛΟ"}) {
    ServicesRecord r;
    r.set_title("1ο ΔΗΜΟΤΙΚΟ"_cp);
    r.set_file_name(utf8_to_cp737(code));
    table.append(r);
  }
  // Three services (two of the same code in other letters), then a code typed in small letters.
  const std::string list = table.file_bytes();
  std::vector<FuzzSeed> seeds = {fuzz_seed(list + "sch1"),
                                 fuzz_seed(list + std::string("ΔΗΜ1ΒΟΛΟΣ"_cp)),
                                 fuzz_seed(list.substr(0, 2 * 166 + 100)), FuzzSeed(3 * 166, 0xFF)};
  // A torn last record after every cut near the record boundaries.
  for (std::size_t cut : {165u, 166u, 167u, 331u, 332u, 333u, 497u, 498u})
    seeds.push_back(fuzz_seed(list.substr(0, cut)));
  for (auto& more : {fuzz_mutations(fuzz_seed(list), 300), fuzz_random_inputs(100, 600)})
    seeds.insert(seeds.end(), more.begin(), more.end());
  for (const FuzzSeed& seed : seeds)
    EXPECT_NO_THROW(fuzz_services_table(seed)) << "input of " << seed.size();
}

TEST(FuzzCorpus, AccessCode) {
  // A line as --settings writes it (no hash is computed here: one of libsodium's form).
  const std::string line = "4 $argon2id$v=19$m=65536,t=2,p=1$c29tZXNhbHQ$aGFzaA";
  replay(fuzz_access_code,
         {fuzz_seed(line), fuzz_seed(line + "   "), fuzz_seed("   "), fuzz_seed(""),
          fuzz_seed("256 $x"), fuzz_seed("0 $x"), fuzz_seed("-1 $x"), fuzz_seed("+4 $x"),
          fuzz_seed("4 x"), fuzz_seed("00002 $\xCE 0]"), fuzz_seed("4 "), fuzz_seed("4"),
          fuzz_seed(" 4 $x"), fuzz_seed("4  $x")},
         80);
}

TEST(FuzzCorpus, Settings) {
  // The stamp's five bytes, then the seven lines.
  const std::string lines(
      "\x2c\x02\x04\x09\x07ΔΙΕΥΘΥΝΣΗ Π.Ε. ΜΑΓΝΗΣΙΑΣ\n  ΓΡΑΦΕΙΟ  \nΜΙΣΘΟΔΟΣΙΑΣ\n\n4.10  \n\n 30 \n"_cp);
  const std::string no_stamp(5, '\0');
  replay(fuzz_settings,
         {fuzz_seed(lines), fuzz_seed(no_stamp + std::string(78, 'O') + "\n\n\n\n\n\n0"),
          fuzz_seed(no_stamp + std::string(300, 'O') + "\n\n\n\n\n\n-5"),
          fuzz_seed(no_stamp + "\n\n\n\n\n\n99999999999"), fuzz_seed(no_stamp + "\n\n\n\n\n\n+7"),
          fuzz_seed(no_stamp + "\n\n\n\n\n\n 12x")},
         400);
}

}  // namespace
}  // namespace payroll
