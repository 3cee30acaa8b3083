/*
 * Builds the control strings of each printer model and finds them again in printed text.
 * printer_sequences makes the ten strings; PrinterControls takes them, adds the two page lengths
 * and sorts the list so that the first match in at is the right one; without_printer_controls
 * walks a line with it. Callers must pass strings of the model that made the text, since nothing
 * here checks it.
 */
#include "platform/printer_models.h"

#include <algorithm>

namespace payroll {

namespace {

constexpr char kEsc = '\x1B';

std::string esc(std::string_view rest) { return kEsc + std::string(rest); }

// "HP Laser 2" selects a font with a symbol set and a pitch; A, B and C differ in pitch and
// height only.
std::string hp2_font(std::string_view pitch_and_height) {
  return esc("(12G") + esc("(s0p") + std::string(pitch_and_height) + "0s0b6T";
}

// The ten strings fill PrinterSequences by position, condensed first and pitch10 last, so their
// order must follow the struct's.
PrinterSequences hp_laser() {
  return {esc("(s16.67h"), esc("(s10h"),  esc("(s14v5h"), esc("(s12v10h"), esc("&dD"),
          esc("&d@"),      esc("(s3B"),   esc("(s0B"),    esc("(s12h"),    esc("(s10h")};
}

PrinterSequences brother() {
  return {esc("(3X"),   esc("(1X"),    esc("(2X") + esc("&k26H"), esc("(1X"), esc("&dD"),
          esc("&d@"),   esc("(s3B@"),  esc("(s0B@"),              esc("(1X"), esc("(1X")};
}

PrinterSequences hp_laser_2() {
  const std::string a = hp2_font("18.75h9.5v");
  const std::string b = hp2_font("12.00h12.0v");
  const std::string c = hp2_font("9.38h13.9v");
  return {a, b, c, b, esc("&dD"), esc("&d@"), esc("(s3B@"), esc("(s0B@"), a, b};
}

PrinterSequences dot_matrix(bool epson) {
  const std::string condensed = "\x0F", normal = "\x12";
  // The fourth string, wide off, is empty. The underline strings state their length because the
  // second ends in a zero byte, which would otherwise be lost.
  return {condensed,
          normal,
          "\x0E",
          "",
          esc(std::string_view("\x2D\x01", 2)),
          esc(std::string_view("\x2D\x00", 2)),
          esc("E"),
          esc("F"),
          epson ? esc("M") : condensed,
          epson ? esc("P") : normal};
}

}  // namespace

std::string_view printer_model_name(PrinterModel model) {
  // Indexed by the enum's value, so the names must stand in the order of PrinterModel.
  static constexpr std::array<std::string_view, kPrinterModelCount> kNames = {
      "HP Laser", "Windows", "Brother", "HP Laser 2", "Epson Mode", "IBM Mode", "PDF"};
  return kNames[static_cast<int>(model)];
}

PrinterSequences printer_sequences(PrinterModel model) {
  switch (model) {
    case PrinterModel::hp_laser: return hp_laser();
    case PrinterModel::brother: return brother();
    case PrinterModel::hp_laser_2: return hp_laser_2();
    case PrinterModel::epson:
    case PrinterModel::pdf: return dot_matrix(true);
    case PrinterModel::ibm: return dot_matrix(false);
    case PrinterModel::windows: break;
  }
  return {};
}

std::string printer_initialisation(PrinterModel model, const PrinterSequences& s) {
  switch (model) {
    case PrinterModel::hp_laser:
    case PrinterModel::hp_laser_2: return s.wide_off + s.underline_off + s.bold_off;
    case PrinterModel::brother: return s.wide_off;
    default: return {};
  }
}

PrinterControls::PrinterControls(const PrinterSequences& s) {
  using C = PrinterControl;
  sequences_ = {{s.condensed, C::condensed},       {s.normal, C::normal},
                {s.wide_on, C::wide_on},           {s.wide_off, C::wide_off},
                {s.underline_on, C::underline_on}, {s.underline_off, C::underline_off},
                {s.bold_on, C::bold_on},           {s.bold_off, C::bold_off},
                {s.pitch12, C::pitch12},           {s.pitch10, C::pitch10},
                {std::string(kShortPage), C::short_page}, {std::string(kLongPage), C::long_page}};
  // An empty string would match anywhere with size 0, and without_printer_controls would then
  // never advance.
  std::erase_if(sequences_, [](const Sequence& q) { return q.bytes.empty(); });
  // Stable, so equal strings keep the order above: Brother's ESC "(1X" stands there four times,
  // and the first, normal, wins.
  std::stable_sort(sequences_.begin(), sequences_.end(),
                   [](const Sequence& a, const Sequence& b) { return a.bytes.size() > b.bytes.size(); });
}

std::optional<PrinterControls::Found> PrinterControls::at(std::string_view rest) const {
  for (const Sequence& q : sequences_)
    if (rest.starts_with(q.bytes)) return Found{q.control, q.bytes.size()};
  return std::nullopt;
}

std::string without_printer_controls(std::string_view line, const PrinterSequences& s) {
  const PrinterControls controls(s);
  std::string shown;
  for (std::size_t i = 0; i < line.size();) {
    // Tried before control bytes are dropped; otherwise only the ESC would go and "(1X" would show
    // as text.
    if (const auto found = controls.at(line.substr(i))) {
      i += found->size;
      continue;
    }
    // The cast keeps bytes from 128 up, which are negative where char is signed.
    if (static_cast<unsigned char>(line[i]) >= 32) shown += line[i];
    ++i;
  }
  return shown;
}

}  // namespace payroll
