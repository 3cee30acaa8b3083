/*
 * Tests the journal's byte format and each outcome of settling it. The format tests compare
 * encode_journal, decode_journal and write_journal with one another, including cut and damaged
 * bytes. The SettleJournal tests start from files as a stopped run leaves them, write a journal
 * beside them, settle it and look at what is left on disk.
 */
#include "store/posting_journal.h"

#include <gtest/gtest.h>

#include "core/base/failure.h"
#include "platform/testing_temp_folder.h"

namespace payroll {
namespace {

using payroll::testing::TempFolder;

// The places match the fixture's files: "old-slot" covers bytes 10 to 17 of S.mtr, where
// "new-slot" stands, and "rec" covers bytes 2 to 4 of S.eap, where "NEW" stands.
PostingJournal two_places(const TempFolder& t) {
  PostingJournal j;
  j.entries.push_back({JournalFile::register_file, 1, 3, 10, "old-slot"});
  j.entries.push_back({JournalFile::employee_file, 0, 0, 2, "rec"});
  j.outputs.push_back({t / "prints/S.mis.1-0.tmp", t / "prints/S.mis"});
  return j;
}

TEST(PostingJournal, RoundTripsAndRefusesEveryCutAndEveryDamagedByte) {
  TempFolder t;
  const PostingJournal j = two_places(t);
  const std::string bytes = encode_journal(j);
  const auto back = decode_journal(bytes);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->entries, j.entries);
  ASSERT_EQ(back->outputs.size(), 1u);
  EXPECT_EQ(back->outputs[0].temporary, j.outputs[0].temporary);
  EXPECT_EQ(back->outputs[0].path, j.outputs[0].path);
  EXPECT_FALSE(back->committed);
  EXPECT_TRUE(decode_journal(bytes + "COMMITED")->committed);
  EXPECT_FALSE(decode_journal(bytes + "COMMI")->committed);  // a torn mark commits nothing
  for (std::size_t cut = 0; cut < bytes.size(); ++cut)
    EXPECT_FALSE(decode_journal(bytes.substr(0, cut))) << "cut at " << cut;
  // Each FNV-1a step is one-to-one (an xor, then a product with an odd number modulo 2^32), so one
  // changed byte among those covered always gives another checksum.
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    std::string damaged = bytes;
    damaged[at] = static_cast<char>(damaged[at] ^ 0x40);
    EXPECT_FALSE(decode_journal(damaged)) << "byte " << at;
  }
}

// A month of many employees is journalled block by block: the file holds the same bytes as
// the journal encoded whole, its checksum taken across the blocks.
TEST(PostingJournal, ALargeJournalIsWrittenBlockByBlock) {
  TempFolder t;
  PostingJournal j;
  // An entry takes 18 bytes of fields and 271 of old bytes, so 5000 make 1,445,000 bytes: more
  // than one block, which forces a write before finish.
  for (std::uint32_t n = 0; n < 5000; ++n)
    j.entries.push_back({JournalFile::register_file, n, 12, n * 6775ull + 11 * 271,
                         std::string(271, static_cast<char>('A' + n % 26))});
  j.outputs.push_back({t / "prints/S.mis.1-0.tmp", t / "prints/S.mis"});
  write_journal(t / "S.jrn", j);
  const std::string bytes = t.read("S.jrn");
  EXPECT_GT(bytes.size(), 1024u * 1024u);
  EXPECT_EQ(bytes, encode_journal(j));
  const auto back = decode_journal(bytes);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->entries, j.entries);
}

class SettleJournal : public ::testing::Test {
 protected:
  // The state after the run's writes but before its outputs are put in place: new bytes in both
  // files, the list still under its temporary name.
  void SetUp() override {
    t.write("mhtr/S.mtr", "0123456789new-slot456789");  // slot bytes at 10
    t.write("S.eap", "01NEW56");
    t.write("prints/S.mis.1-0.tmp", "whole list");
  }
  JournalTargets targets() const { return {t / "mhtr/S.mtr", t / "S.eap"}; }
  std::string journal() const { return t / "mhtr/S.jrn"; }
  TempFolder t;
};

TEST_F(SettleJournal, NoJournalIsNothingToDo) {
  EXPECT_EQ(settle_journal(journal(), targets()), JournalOutcome::none);
}

TEST_F(SettleJournal, OneNotCommittedIsRolledBackAndItsOutputsRemoved) {
  write_journal(journal(), two_places(t));
  EXPECT_EQ(settle_journal(journal(), targets()), JournalOutcome::rolled_back);
  EXPECT_EQ(t.read("mhtr/S.mtr"), "0123456789old-slot456789");
  EXPECT_EQ(t.read("S.eap"), "01rec56");
  EXPECT_FALSE(file_exists(t / "prints/S.mis.1-0.tmp"));
  EXPECT_FALSE(file_exists(t / "prints/S.mis"));
  EXPECT_FALSE(file_exists(journal()));
}

TEST_F(SettleJournal, OneCommittedIsFinished) {
  write_journal(journal(), two_places(t));
  mark_journal_committed(journal());
  EXPECT_EQ(settle_journal(journal(), targets()), JournalOutcome::finished);
  EXPECT_EQ(t.read("mhtr/S.mtr"), "0123456789new-slot456789");
  EXPECT_EQ(t.read("prints/S.mis"), "whole list");
  EXPECT_FALSE(file_exists(journal()));
}

TEST_F(SettleJournal, OneTornWhileWrittenIsDroppedAndNothingTouched) {
  // 30 bytes hold the 16-byte header and 14 of the first entry's 18 bytes of fields, so decoding
  // stops at the missing length.
  t.write("mhtr/S.jrn", encode_journal(two_places(t)).substr(0, 30));
  EXPECT_EQ(settle_journal(journal(), targets()), JournalOutcome::dropped);
  EXPECT_EQ(t.read("mhtr/S.mtr"), "0123456789new-slot456789");
  EXPECT_FALSE(file_exists(journal()));
}

TEST_F(SettleJournal, ARegisterShorterThanItsPlacesIsLeftWithTheJournal) {
  write_journal(journal(), two_places(t));
  // Now 13 bytes long, while the slot's place ends at 10 + 8 = 18; the size check must throw
  // before a byte is written.
  t.write("mhtr/S.mtr", "0123456789new");
  try {
    settle_journal(journal(), targets());
    FAIL() << "rolled back into a register that is not the run's";
  } catch (const IoError& e) {
    EXPECT_EQ(e.code, 100);
    EXPECT_EQ(e.detail, t / "mhtr/S.mtr");
  }
  EXPECT_EQ(t.read("mhtr/S.mtr"), "0123456789new");
  EXPECT_TRUE(file_exists(journal()));
}

}  // namespace
}  // namespace payroll
