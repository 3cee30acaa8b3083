/*
 * Turns the exception being handled into one line of UTF-8 text. failure_message throws it again
 * and lets the handlers sort it by type; the kinds that carry an error number share io_message,
 * which adds the number and, when known, what failed.
 */
#include "store/failure_message.h"

#include <filesystem>
#include <new>

#include "core/base/cp737.h"
#include "core/base/failure.h"
#include "core/base/messages.h"
#include "core/records/record_file.h"
#include "platform/files.h"
#include "store/installation_settings.h"

namespace payroll {

namespace {

constexpr int kHeapExhausted = 203;
constexpr int kUnknownError = -1;  // no code of the table: "Αγνωστο λάθος"

std::string io_message(int code, const std::string& what_failed) {
  std::string text = cp737_to_utf8(run_time_error_text(code)) + " (" + std::to_string(code) + ")";
  return what_failed.empty() ? text : text + ": " + what_failed;
}

}  // namespace

std::string failure_message() {
  try {
    // Throws the current exception again to find its type. Outside a catch block there is none,
    // and this statement would end the program through std::terminate.
    throw;
  } catch (const IoError& e) {
    return io_message(e.code, e.detail);
  } catch (const RuntimeFault& e) {
    return io_message(e.code, e.detail);
  } catch (const ProgramEnd& e) {
    return cp737_to_utf8(exit_code_text(e.exit_code)) + " (exit code " +
           std::to_string(e.exit_code) + ")";
  } catch (const RecordRefused& e) {
    return cp737_to_utf8(e.what());
  } catch (const SettingsError& e) {
    return e.what();
  } catch (const std::filesystem::filesystem_error& e) {
    // The library's folder operations: their error number, as the platform's files map it.
    return io_message(dos_code_of_errno(e.code().value()), e.path1().string());
  } catch (const std::bad_alloc&) {
    return io_message(kHeapExhausted, "");
  } catch (...) {
    // The exception's own words are dropped here.
    return cp737_to_utf8(run_time_error_text(kUnknownError));
  }
}

}  // namespace payroll
