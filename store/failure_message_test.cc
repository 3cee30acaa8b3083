/*
 * Throws one failure of several kinds after another and compares the whole message with the
 * expected UTF-8 text. The cases cover errors with a code and a path, an exit code, a refusal, a
 * library folder error, exhausted memory and an unknown exception.
 */
#include "store/failure_message.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <new>
#include <stdexcept>
#include <system_error>

#include "core/base/cp737.h"
#include "core/base/failure.h"
#include "core/records/record_file.h"

namespace payroll {
namespace {

TEST(FailureMessageTest, FailureMessagesAreGreekAndNameWhatFailed) {
  // A function that throws, and the message expected for what it throws.
  struct Case {
    std::function<void()> fail;
    std::string message;
  };
  const Case cases[] = {
      {[] { throw IoError{101, "/srv/office/sxoleia/prints/ΣΧΟΛ1.mis"}; },
       "Ο δίσκος είναι γεμάτος (101): /srv/office/sxoleia/prints/ΣΧΟΛ1.mis"},
      {[] { throw IoError{152, "A:"}; }, "Το drive δεν είναι έτοιμο (152): A:"},
      {[] { throw ProgramEnd{5}; }, "Υπάρχουν αρνητικά ποσά (exit code 5)"},
      {[] { throw RecordRefused(std::string("Υπάρχουν αρνητικά ποσά: α/α 2 ΠΑΠΑΣ"_cp)); },
       "Υπάρχουν αρνητικά ποσά: α/α 2 ΠΑΠΑΣ"},
      // The library's folder operations, with its error number and path but not its words.
      {[] {
         throw std::filesystem::filesystem_error("cannot create directories", "/srv/office/xml",
                                                 std::make_error_code(std::errc::not_a_directory));
       },
       "Δε βρίσκω το μονοπάτι (3): /srv/office/xml"},
      {[] { throw std::bad_alloc(); }, "Μεγαλώστε το heap (203)"},
      {[] { throw std::runtime_error("basic_filebuf::underflow error reading the file"); },
       "Αγνωστο λάθος"},
  };
  for (const Case& c : cases) {
    try {
      c.fail();
      // Reached only when the case threw nothing; it ends the test.
      FAIL() << "nothing thrown";
    } catch (...) {
      // Must be called inside the handler, since failure_message throws the current exception
      // again.
      EXPECT_EQ(failure_message(), c.message);
    }
  }
}

}  // namespace
}  // namespace payroll
