// The one-line message of a failure for a batch command's error stream or the terminal
// after an interactive run. Nothing fails.
#pragma once

#include <string>

namespace payroll {

/// The message of the failure being handled, for a batch command's error stream, in UTF-8;
/// to be called inside a catch block. A file error gives the Greek text of its code, the
/// code and the host path that failed ("Ο δίσκος είναι γεμάτος (101): /srv/office/x.mis");
/// an exit code its Greek text and "(exit code N)"; a refusal or a settings-file error its
/// own text; anything else the text of an unknown error, never a library's own words.
std::string failure_message();

}  // namespace payroll
