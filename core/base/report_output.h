// The one output every printout and export writes through: bytes, lines, page ends. The same
// writer serves the screen viewer, a printer and a file.
#pragma once

#include <string>
#include <string_view>

namespace payroll {

class ReportOutput {
 public:
  virtual ~ReportOutput() = default;
  /// Writes the bytes as they are (code-page-737 text, printer control sequences).
  virtual void write(std::string_view bytes) = 0;
  /// The text and a DOS line end (CR LF).
  void line(std::string_view text) {
    write(text);
    write("\r\n");
  }
  /// The form feed that ends a printed page.
  void page_end() { write("\f"); }
  /// Ends a printer's job and throws IoError when it failed, so that a run can tell the
  /// printout went through before it posts; other outputs have nothing to end here.
  virtual void end_job() {}
};

/// Collects everything written, for tests and for printouts built before their destination
/// is known.
class StringOutput : public ReportOutput {
 public:
  void write(std::string_view bytes) override { text_.append(bytes); }
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

}  // namespace payroll
