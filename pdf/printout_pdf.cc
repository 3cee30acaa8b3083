#include "pdf/printout_pdf.h"

#include <cairo-pdf.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <exception>
#include <memory>
#include <unordered_map>

#include "core/base/cp737.h"
#include "core/base/failure.h"
#include "pdf/printout_pages.h"

namespace payroll {

namespace {

constexpr int kGeneralFailure = 162;

// A4 in points, and a margin of 10 mm on every side.
constexpr double kA4Short = 595.276;
constexpr double kA4Long = 841.890;
constexpr double kMargin = 28.35;

// The printer's grid: 66 lines to a page; a character of the normal pitch is 0.6 of a line
// (10 characters and 6 lines to the inch).
constexpr std::size_t kPageLines = 66;
constexpr double kCellAspect = 0.6;

struct SurfaceDeleter {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct CairoDeleter {
  void operator()(cairo_t* c) const { cairo_destroy(c); }
};
struct GObjectDeleter {
  void operator()(void* o) const { g_object_unref(o); }
};
struct FontDeleter {
  void operator()(PangoFontDescription* f) const { pango_font_description_free(f); }
};

// Cairo's writes passed on to the sink; an exception must not cross cairo's C frames, so the
// first one is kept (cairo sees a write error and writes no more) and thrown after.
struct SinkStream {
  const PdfSink& sink;
  std::exception_ptr failure;
};

cairo_status_t write_to_sink(void* closure, const unsigned char* data, unsigned int length) {
  auto* stream = static_cast<SinkStream*>(closure);
  if (stream->failure) return CAIRO_STATUS_WRITE_ERROR;
  try {
    stream->sink({reinterpret_cast<const char*>(data), length});
    return CAIRO_STATUS_SUCCESS;
  } catch (...) {
    stream->failure = std::current_exception();
    return CAIRO_STATUS_WRITE_ERROR;
  }
}

void check(cairo_status_t status) {
  if (status != CAIRO_STATUS_SUCCESS)
    throw IoError{kGeneralFailure, std::string("PDF: ") + cairo_status_to_string(status)};
}

void read_pages(const PrintoutSource& source, const PrinterSequences& sequences,
                std::function<void(const PrintedPage&)> page) {
  PrintoutPageReader reader(sequences, std::move(page));
  source([&](std::string_view piece) { reader.read(piece); });
  reader.end();
}

// Where the grid lies on the page: one line's height and the width of a character of the
// normal pitch, in points.
struct Grid {
  double line = 0;
  double cell = 0;
};

// The grid is the whole document's, so the printout is read once for its longest page and
// line before any page is drawn.
Grid grid_of(const PrintoutSource& source, const PrinterSequences& sequences, double width, double height,
             PaperWidth paper) {
  std::size_t lines = kPageLines;
  double columns = paper == PaperWidth::wide ? 136 : 80;
  read_pages(source, sequences, [&](const PrintedPage& page) {
    lines = std::max(lines, page.lines.size());
    for (const PrintedLine& l : page.lines) columns = std::max(columns, l.end());
  });
  const double line = std::min((height - 2 * kMargin) / static_cast<double>(lines),
                               (width - 2 * kMargin) / (columns * kCellAspect));
  return {line, line * kCellAspect};
}

// Draws the runs of one document: the font is sized so that a line of it is one grid line,
// and each run is stretched across its characters' cells.
class PageDrawer {
 public:
  PageDrawer(cairo_t* cr, Grid grid) : cr_(cr), grid_(grid), layout_(pango_cairo_create_layout(cr)) {
    font_.reset(pango_font_description_from_string("DejaVu Sans Mono"));
    pango_font_description_set_absolute_size(font_.get(), 100 * PANGO_SCALE);
    PangoContext* context = pango_layout_get_context(layout_.get());
    PangoFontMetrics* metrics = pango_context_get_metrics(context, font_.get(), nullptr);
    const double height = pango_font_metrics_get_ascent(metrics) + pango_font_metrics_get_descent(metrics);
    const double advance = pango_font_metrics_get_approximate_digit_width(metrics);
    pango_font_metrics_unref(metrics);
    const double size = 100 * grid.line / (height / PANGO_SCALE);
    advance_ = advance / PANGO_SCALE * size / 100;
    pango_font_description_set_absolute_size(font_.get(), size * PANGO_SCALE);
  }

  void draw(const PrintedPage& page) {
    for (std::size_t n = 0; n < page.lines.size(); ++n)
      for (const PrintedRun& run : page.lines[n].runs) draw(run, kMargin + static_cast<double>(n) * grid_.line);
  }

 private:
  void draw(const PrintedRun& run, double top) {
    cairo_save(cr_);
    cairo_translate(cr_, kMargin + run.column * grid_.cell, top);
    cairo_scale(cr_, run.width * grid_.cell / advance_, 1);
    pango_cairo_show_layout(cr_, layout_of(run));
    cairo_restore(cr_);
  }

  // A printout says the same texts over and over (a payslip's headings, a list's frame), so
  // a run's laid-out text is kept for the next run of the same text and style; the kept
  // ones are let go together when there are many.
  PangoLayout* layout_of(const PrintedRun& run) {
    std::string key = run.text;
    key += static_cast<char>((run.bold ? 1 : 0) | (run.underline ? 2 : 0));
    if (const auto kept = layouts_.find(key); kept != layouts_.end()) return kept->second.get();
    if (layouts_.size() >= kKeptLayouts) layouts_.clear();
    std::unique_ptr<PangoLayout, GObjectDeleter> layout(pango_layout_new(pango_layout_get_context(layout_.get())));
    const std::string text = cp737_to_utf8(run.text);
    pango_font_description_set_weight(font_.get(), run.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_layout_set_font_description(layout.get(), font_.get());
    PangoAttrList* attributes = pango_attr_list_new();
    if (run.underline) pango_attr_list_insert(attributes, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    pango_layout_set_attributes(layout.get(), attributes);
    pango_attr_list_unref(attributes);
    pango_layout_set_text(layout.get(), text.data(), static_cast<int>(text.size()));
    return layouts_.emplace(std::move(key), std::move(layout)).first->second.get();
  }

  static constexpr std::size_t kKeptLayouts = 1024;

  cairo_t* cr_;
  Grid grid_;
  std::unique_ptr<PangoLayout, GObjectDeleter> layout_;
  std::unique_ptr<PangoFontDescription, FontDeleter> font_;
  std::unordered_map<std::string, std::unique_ptr<PangoLayout, GObjectDeleter>> layouts_;
  double advance_ = 1;  // of one character of the font as sized, in points
};

}  // namespace

std::string printout_pdf(std::string_view bytes, const PrinterSequences& sequences, PaperWidth paper) {
  std::string document;
  write_printout_pdf([bytes](const auto& piece) { piece(bytes); }, sequences, paper,
                     [&](std::string_view piece) { document.append(piece); });
  return document;
}

std::string PdfPrintout::pdf() {
  std::string document;
  write_pdf([&](std::string_view piece) { document.append(piece); });
  return document;
}

void PdfPrintout::write_pdf(const PdfSink& sink) {
  write_printout_pdf([this](const auto& piece) { bytes_.read(piece); }, sequences_, paper_, sink);
}

void write_printout_pdf(const PrintoutSource& source, const PrinterSequences& sequences, PaperWidth paper,
                        const PdfSink& sink) {
  const bool landscape = paper == PaperWidth::wide;
  const double width = landscape ? kA4Long : kA4Short;
  const double height = landscape ? kA4Short : kA4Long;
  SinkStream stream{sink, nullptr};
  {
    std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface(
        cairo_pdf_surface_create_for_stream(write_to_sink, &stream, width, height));
    check(cairo_surface_status(surface.get()));
    std::unique_ptr<cairo_t, CairoDeleter> cr(cairo_create(surface.get()));
    check(cairo_status(cr.get()));
    PageDrawer drawer(cr.get(), grid_of(source, sequences, width, height, paper));
    bool any = false;
    read_pages(source, sequences, [&](const PrintedPage& page) {
      if (stream.failure) return;
      drawer.draw(page);
      cairo_show_page(cr.get());
      any = true;
    });
    if (!any) cairo_show_page(cr.get());
    if (stream.failure) std::rethrow_exception(stream.failure);
    check(cairo_status(cr.get()));
    cairo_surface_finish(surface.get());
    if (stream.failure) std::rethrow_exception(stream.failure);
    check(cairo_surface_status(surface.get()));
  }
}

}  // namespace payroll
