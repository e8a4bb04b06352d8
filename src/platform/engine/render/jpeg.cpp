#include <csetjmp>
#include <cstdio>

// The library's headers need <cstdio> before them, and this order.
#include <jpeglib.h>
//
#include <jerror.h>

#include "platform/engine/render/image_formats.h"

namespace engine {
namespace {

/// Each scan of a progressive file costs a pass over the picture, and a hostile file can hold thousands.
constexpr int maxScans = 100;
/// The marker that ends a whole file.
constexpr std::string_view endOfImage = "\xff\xd9";

/// The library reports a failure through a call-back that must not return, so that jumps back into `read`. Nothing with
/// a destructor lives in the frames between the two.
class JpegReader {
 public:
  JpegReader() {
    jpeg_.err = jpeg_std_error(&errors_);
    jpeg_.client_data = this;
    errors_.error_exit = fail;
    errors_.emit_message = [](j_common_ptr jpeg, int) {
      if (jpeg->err->msg_code == JWRN_JPEG_EOF || jpeg->err->msg_code == JWRN_HIT_MARKER) fail(jpeg);
    };
    progress_.progress_monitor = [](j_common_ptr jpeg) {
      if (of(jpeg).jpeg_.input_scan_number > maxScans) of(jpeg).giveUp("too many scans");
    };
  }
  JpegReader(const JpegReader&) = delete;
  JpegReader& operator=(const JpegReader&) = delete;
  ~JpegReader() { jpeg_destroy_decompress(&jpeg_); }

  bool measure(std::string_view contents, Size& size) {
    if (setjmp(escape_)) return false;
    readHeader(contents);
    size = {static_cast<float>(jpeg_.image_width), static_cast<float>(jpeg_.image_height)};
    return true;
  }

  bool read(std::string_view contents, Image& image) {
    if (setjmp(escape_)) return false;
    readHeader(contents);

    jpeg_.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&jpeg_);
    image = Image::blank(static_cast<int>(jpeg_.output_width), static_cast<int>(jpeg_.output_height));
    while (jpeg_.output_scanline < jpeg_.output_height) {
      JSAMPROW row = &image.bytes[image.offsetOf(0, static_cast<int>(jpeg_.output_scanline))];
      jpeg_read_scanlines(&jpeg_, &row, 1);
    }
    return true;
  }

  const char* reason() const { return reason_; }

 private:
  void readHeader(std::string_view contents) {
    jpeg_create_decompress(&jpeg_);
    jpeg_.progress = &progress_;
    jpeg_mem_src(&jpeg_, reinterpret_cast<const unsigned char*>(contents.data()), contents.size());
    jpeg_read_header(&jpeg_, TRUE);
    if (!isAllowedSize(jpeg_.image_width, jpeg_.image_height)) giveUp("unreasonable size");
  }

  static JpegReader& of(j_common_ptr jpeg) { return *static_cast<JpegReader*>(jpeg->client_data); }

  [[noreturn]] static void fail(j_common_ptr jpeg) {
    jpeg->err->format_message(jpeg, of(jpeg).message_);
    of(jpeg).giveUp(of(jpeg).message_);
  }

  [[noreturn]] void giveUp(const char* reason) {
    reason_ = reason;
    std::longjmp(escape_, 1);
  }

  jpeg_decompress_struct jpeg_{};
  jpeg_error_mgr errors_{};
  jpeg_progress_mgr progress_{};
  std::jmp_buf escape_;
  char message_[JMSG_LENGTH_MAX] = {};
  const char* reason_ = "";
};

}  // namespace

std::optional<Size> measureJpeg(std::string_view contents) {
  if (!contents.ends_with(endOfImage)) return std::nullopt;
  JpegReader reader;
  Size size;
  return reader.measure(contents, size) ? std::optional(size) : std::nullopt;
}

std::optional<Image> decodeJpeg(std::string_view contents, std::string_view name) {
  JpegReader reader;
  Image image;
  if (reader.read(contents, image)) return image;
  logDamagedPicture(name, reader.reason());
  return std::nullopt;
}

}  // namespace engine
