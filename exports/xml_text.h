// Texts of the payment authority's XML files: every text that comes from a record, a setting,
// a dialog or the program's own Greek lines passes through here on its way into an element
// or an attribute, so that what is written is always UTF-8 that an XML parser accepts.
//
// The rules, the same for both sources:
// * a character XML 1.0 cannot hold (a control other than tab, line feed and carriage
//   return) is written as a blank, so the text keeps its length and the file its form;
// * the characters XML reserves (& < > ") are written as their entities;
// * code-page-737 texts: the Greek letters become their UTF-8 forms, the other bytes above
//   127 (box drawing and signs) are dropped, as the authority's files always had it.
#pragma once

#include <string>
#include <string_view>

#include "core/base/output_buffer.h"

namespace payroll {

/// A code-page-737 text (records, services list, dialogs, the program's Greek lines),
/// converted by table straight into the buffer.
void put_xml_text(OutputBuffer& out, std::string_view cp737);

/// The same as a string.
std::string xml_text(std::string_view cp737);

/// A UTF-8 text of the installation settings (the namespace addresses, the editor's e-mail):
/// each well-formed character is kept as it is; a malformed byte, an over-long or surrogate
/// form, or a character XML cannot hold becomes a blank.
std::string xml_setting_text(std::string_view utf8);

}  // namespace payroll
