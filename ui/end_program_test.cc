#include "ui/end_program.h"

#include <new>
#include <stdexcept>

#include <gtest/gtest.h>

#include "core/base/cp737.h"
#include "ui/screen_testing.h"

namespace payroll {
namespace {

struct EndProgramTest : ::testing::Test {
  void SetUp() override {
    t.screen.full_screen();
    t.screen.write_text(1, 1, "top bar", 0x30);
    t.screen.write_text(1, 12, "payroll list on the screen", 0x1B);
    hooks.back_to_start_folder = [this] { ++folder_changes; };
    hooks.draw_banner = [](Screen& s) {
      s.banner_area();
      s.write_text(1, 1, "banner", s.attr());
    };
  }

  TestScreen t;
  EndHooks hooks;
  int folder_changes = 0;
};

// The box of a message of `length` characters (the blank in front included): its inside is
// columns x .. x + length on row 20, x = (80 - length) div 2, with the frame around it.
struct BoxCase {
  EndReason reason;
  std::string message;  // with its blank in front
  int x;
  int bells;
};

TEST_F(EndProgramTest, BoxOnRow20ForEachKindOfEnd) {
  const BoxCase cases[] = {
      {{true, 2}, " Δε βρίσκω το αρχείο", 30, 1},            // 20 characters
      {{false, 0}, " Ευχαριστούμε για τη συνεργασία", 24, 0},  // 31, and no bell
      {{false, 4}, " Λάθος", 37, 1},                         // 6: code 4 is not assigned
      {{true, 999}, " Αγνωστο λάθος", 33, 1},                // 14
  };
  for (const BoxCase& c : cases) {
    SCOPED_TRACE(c.message);
    TestScreen s;
    end_program(s.screen, c.reason, {});
    const int length = static_cast<int>(utf8_to_cp737(c.message).size());
    EXPECT_EQ(s.text(c.x, 20, length), c.message);
    EXPECT_EQ(s.text(c.x + length, 20, 1), " ");  // the inside reaches x + L
    EXPECT_EQ(s.text(c.x - 1, 19, 1), "╔");
    EXPECT_EQ(s.text(c.x + length + 1, 21, 1), "╝");
    EXPECT_EQ(s.text(c.x - 1, 20, 1), "║");
    EXPECT_EQ(s.text(c.x + length + 1, 20, 1), "║");
    for (int x = c.x - 1; x <= c.x + length + 1; ++x) EXPECT_EQ(s.attr(x, 20), 0xCF) << x;
    EXPECT_EQ(s.attr(c.x - 2, 20), 0x07);
    EXPECT_EQ(s.term.bell_count(), c.bells);
    EXPECT_EQ(s.term.cursor_x(), 1);
    EXPECT_EQ(s.term.cursor_y(), 24);
  }
}

TEST_F(EndProgramTest, ClearsBelowTheTopBarDrawsTheBannerAndGoesHome) {
  end_program(t.screen, end_reason(IoError{2, "sxoleia.dat"}), hooks);
  EXPECT_EQ(folder_changes, 1);
  EXPECT_EQ(t.text(1, 1, 7), "top bar");  // row 1 is kept
  EXPECT_EQ(t.text(1, 12, 26), std::string(26, ' '));
  EXPECT_EQ(t.attr(1, 12), 0x07);  // cleared with the start-up attribute
  EXPECT_EQ(t.attr(80, 25), 0x07);
  EXPECT_EQ(t.text(1, 6, 6), "banner");
  EXPECT_EQ(t.attr(1, 6), 0x07);
  EXPECT_EQ(t.screen.window(), (Rect{1, 1, 80, 25}));
}

TEST_F(EndProgramTest, FolderErrorsAreDiscarded) {
  hooks.back_to_start_folder = [] { throw IoError{3, "start folder"}; };
  EXPECT_NO_THROW(end_program(t.screen, {false, 0}, hooks));
  EXPECT_EQ(t.text(25, 20, 30), "Ευχαριστούμε για τη συνεργασία");
}

TEST(EndReason, FromTheFailureThatEndedTheProgram) {
  auto of = [](auto&& e) { return end_reason_of(std::make_exception_ptr(e)); };
  EXPECT_EQ(of(IoError{101, "a.eap"}), (EndReason{true, 101}));
  EXPECT_EQ(of(RuntimeFault{200, "division"}), (EndReason{true, 200}));
  EXPECT_EQ(of(ProgramEnd{5}), (EndReason{false, 5}));
  EXPECT_EQ(of(ProgramEnd{0}), (EndReason{false, 0}));
  EXPECT_EQ(of(std::bad_alloc{}), (EndReason{true, 203}));
  EXPECT_THROW(of(std::runtime_error("other")), std::runtime_error);
  EXPECT_EQ(exit_status({true, 152}), 152);
  EXPECT_EQ(exit_status({false, 3}), 3);
  EXPECT_EQ(exit_status({false, 0}), 0);
}

}  // namespace
}  // namespace payroll
