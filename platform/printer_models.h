// The printer models and their ten control sequences. Reports write the sequences verbatim
// into their output, also when it goes to a file or the screen viewer, so the bytes here are
// part of every printout. The model "PDF" is no printer of its own: its printouts carry the
// Epson Mode sequences, and the PDF renderer reads them back into bold, wide and the pitches.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>
#include <string_view>

namespace payroll {

enum class PrinterModel {
  hp_laser = 0, windows = 1, brother = 2, hp_laser_2 = 3, epson = 4, ibm = 5, pdf = 6
};
inline constexpr int kPrinterModelCount = 7;

/// The model's name as the parameters screen shows it ("HP Laser", ..., "IBM Mode", "PDF").
std::string_view printer_model_name(PrinterModel model);

/// The ten control sequences of one model. "Windows" has all of them empty.
struct PrinterSequences {
  std::string condensed, normal, wide_on, wide_off, underline_on, underline_off, bold_on,
      bold_off, pitch12, pitch10;
};

/// Rebuilds the sequences for a model (at start-up and on every change of model).
PrinterSequences printer_sequences(PrinterModel model);

/// What the printer receives when it is opened: HP Laser and HP Laser 2 get wide off,
/// underline off and bold off in this order; Brother gets wide off; the others nothing.
std::string printer_initialisation(PrinterModel model, const PrinterSequences& sequences);

/// What a control sequence in a printout does. Page lengths are the receipts' sequences
/// below.
enum class PrinterControl {
  condensed, normal, wide_on, wide_off, underline_on, underline_off, bold_on, bold_off,
  pitch12, pitch10, short_page, long_page
};

/// Finds the control sequences of one model in a printout's bytes. Where two controls have
/// the same bytes (Brother's "normal" is its "wide off" and both pitches), the first in the
/// order of PrinterControl names it; a sequence that begins a longer one never hides it.
class PrinterControls {
 public:
  explicit PrinterControls(const PrinterSequences& sequences);
  struct Found {
    PrinterControl control;
    std::size_t size;  // bytes of the sequence
  };
  /// The control that `rest` begins with; none for text (the empty sequences never match).
  std::optional<Found> at(std::string_view rest) const;
  /// Bytes of the longest sequence: `at` of fewer bytes than that may miss one cut short.
  std::size_t longest() const { return sequences_.empty() ? 0 : sequences_.front().bytes.size(); }

 private:
  struct Sequence {
    std::string bytes;
    PrinterControl control;
  };
  std::vector<Sequence> sequences_;  // the longest first
};

/// A printed line as the screen shows it: the model's control sequences and the page-length
/// sequences left out (the longest first, so one that begins another does not hide it), and
/// every other byte below 32 as well, so that no control byte shows as a glyph.
std::string without_printer_controls(std::string_view line, const PrinterSequences& sequences);

inline constexpr std::string_view kPageEnd = "\f";
/// Page length 22 lines and 66 lines, sent by the receipts printout.
inline constexpr std::string_view kShortPage = "\x1B" "C\x16";
inline constexpr std::string_view kLongPage = "\x1B" "C\x42";

}  // namespace payroll
