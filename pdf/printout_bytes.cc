/*
 * Appended bytes gather in a pending string and go through one zlib stream that stays open as long
 * as the object lives. A reading first pushes out what is pending, then inflates the stream from
 * its beginning with a zlib state of its own, so the deflating one can take more bytes afterwards.
 */
#include "pdf/printout_bytes.h"

#include <zlib.h>

#include <array>

#include "core/base/failure.h"

namespace payroll {

namespace {

constexpr int kGeneralFailure = 162;
constexpr std::size_t kBlock = 64 * 1024;

[[noreturn]] void fail(const char* what) { throw IoError{kGeneralFailure, std::string("printout: ") + what}; }

}  // namespace

struct PrintoutBytes::Deflater {
  z_stream stream{};
};

PrintoutBytes::PrintoutBytes() : deflater_(std::make_unique<Deflater>()) {
  if (deflateInit(&deflater_->stream, Z_BEST_SPEED) != Z_OK) fail("no memory to deflate");
}

PrintoutBytes::~PrintoutBytes() { deflateEnd(&deflater_->stream); }

void PrintoutBytes::append(std::string_view bytes) {
  pending_.append(bytes);
  if (pending_.size() >= kBlock) deflate_pending(false);
}

// A sync flush ends the stream so far on a byte, readable whole, and lets it go on after.
void PrintoutBytes::deflate_pending(bool flush) {
  z_stream& z = deflater_->stream;
  z.next_in = reinterpret_cast<Bytef*>(pending_.data());
  z.avail_in = static_cast<uInt>(pending_.size());
  std::array<Bytef, kBlock> out;
  do {
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    const int status = deflate(&z, flush ? Z_SYNC_FLUSH : Z_NO_FLUSH);
    // Z_BUF_ERROR only says that no progress was possible, as when a second reading flushes with
    // nothing new appended.
    if (status != Z_OK && status != Z_BUF_ERROR) fail("deflate failed");
    deflated_.append(reinterpret_cast<const char*>(out.data()), out.size() - z.avail_out);
  } while (z.avail_out == 0 || z.avail_in > 0);
  pending_.clear();
}

void PrintoutBytes::read(const std::function<void(std::string_view)>& piece) {
  deflate_pending(true);
  z_stream z{};
  if (inflateInit(&z) != Z_OK) fail("no memory to inflate");
  // z points into deflated_, so `piece` must not append to this object during a reading.
  z.next_in = reinterpret_cast<Bytef*>(deflated_.data());
  z.avail_in = static_cast<uInt>(deflated_.size());
  std::array<char, kBlock> out;
  int status = Z_OK;
  while (status == Z_OK && (z.avail_in > 0 || z.avail_out == 0)) {
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    status = inflate(&z, Z_NO_FLUSH);
    if (status != Z_OK && status != Z_BUF_ERROR) {
      inflateEnd(&z);
      fail("inflate failed");
    }
    const std::size_t made = out.size() - z.avail_out;
    // The stream is never finished, so no Z_STREAM_END comes: a round that makes nothing ends the
    // loop, as after output of exactly 64 KB.
    if (made == 0) break;
    try {
      piece({out.data(), made});
    } catch (...) {
      // z has no destructor to free what zlib allocated for it.
      inflateEnd(&z);
      throw;
    }
    status = Z_OK;
  }
  inflateEnd(&z);
}

}  // namespace payroll
