// The six printer models and their ten control sequences. Reports write the sequences
// verbatim into their output, also when it goes to a file or the screen viewer, so the
// bytes here are part of every printout.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace payroll {

enum class PrinterModel { hp_laser = 0, windows = 1, brother = 2, hp_laser_2 = 3, epson = 4, ibm = 5 };
inline constexpr int kPrinterModelCount = 6;

/// The model's name as the parameters screen shows it ("HP Laser", ..., "IBM Mode").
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

/// A printed line as the screen shows it: the model's control sequences and the page-length
/// sequences left out (the longest first, so one that begins another does not hide it), and
/// every other byte below 32 as well, so that no control byte shows as a glyph.
std::string without_printer_controls(std::string_view line, const PrinterSequences& sequences);

inline constexpr std::string_view kPageEnd = "\f";
/// Page length 22 lines and 66 lines, sent by the receipts printout.
inline constexpr std::string_view kShortPage = "\x1B" "C\x16";
inline constexpr std::string_view kLongPage = "\x1B" "C\x42";

}  // namespace payroll
