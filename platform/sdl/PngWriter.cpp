/*
 * Streams rows through libpng into a temporary file beside the target and swaps it into place at
 * the end. Calls run Open, then WriteRows until the promised height is reached, then Finish.
 * libpng reports errors by jumping out through OnError, so Open, WriteRows and Finish each arm a
 * return point that ends in Fail, which closes the file and deletes the temporary one. A null png_
 * marks a writer that is not open, has failed or has finished.
 */
#include "platform/sdl/PngWriter.h"

#include <unistd.h>

#include <cerrno>
#include <csetjmp>
#include <cstring>
#include <system_error>

namespace kb::sdl {

namespace {

// Fast zlib settings: large captures are hundreds of megabytes before compression.
constexpr int kCompressionLevel = 3;

std::string Reason() {
    return std::strerror(errno);
}

}  // namespace

PngWriter::~PngWriter() {
    Close();
    std::error_code ignored;
    if (!part_.empty()) std::filesystem::remove(part_, ignored);
}

void PngWriter::OnError(png_structp png, png_const_charp message) {
    auto* self = static_cast<PngWriter*>(png_get_error_ptr(png));
    // OnWrite stores the system's reason before raising its own error, so the first message is
    // kept and "write failed" does not replace it.
    if (self->error_.empty()) self->error_ = message;
    // An error handler must not return to libpng; this lands in the setjmp armed by the method now
    // running.
    png_longjmp(png, 1);
}

void PngWriter::OnWarning(png_structp, png_const_charp) {}

void PngWriter::OnWrite(png_structp png, png_bytep data, std::size_t length) {
    auto* self = static_cast<PngWriter*>(png_get_io_ptr(png));
    if (std::fwrite(data, 1, length, self->file_) == length) return;
    self->error_ = Reason();
    png_error(png, "write failed");
}

void PngWriter::OnFlush(png_structp png) {
    auto* self = static_cast<PngWriter*>(png_get_io_ptr(png));
    std::fflush(self->file_);
}

bool PngWriter::Fail(const std::string& why) {
    if (error_.empty()) error_ = why;
    Close();
    std::error_code ignored;
    if (!part_.empty()) std::filesystem::remove(part_, ignored);
    part_.clear();
    return false;
}

void PngWriter::Close() {
    if (png_) png_destroy_write_struct(&png_, &info_);
    png_ = nullptr;
    info_ = nullptr;
    if (file_) std::fclose(file_);
    file_ = nullptr;
}

bool PngWriter::Open(const std::filesystem::path& path, int width, int height) {
    path_ = path;
    part_ = path;
    part_ += ".part";
    error_.clear();
    file_ = std::fopen(part_.c_str(), "wb");
    if (!file_) {
        part_.clear();  // nothing of ours to remove
        return Fail(Reason());
    }
    png_ = png_create_write_struct(PNG_LIBPNG_VER_STRING, this, OnError, OnWarning);
    if (png_) info_ = png_create_info_struct(png_);
    if (!info_) return Fail("out of memory");
    if (setjmp(png_jmpbuf(png_))) return Fail(error_);
    png_set_write_fn(png_, this, OnWrite, OnFlush);
    png_set_IHDR(png_, info_, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png_, kCompressionLevel);
    png_write_info(png_, info_);
    rowsLeft_ = height;
    return true;
}

bool PngWriter::WriteRows(const std::uint8_t* rows, int count, std::size_t pitch) {
    if (!png_) return false;
    if (count > rowsLeft_) return Fail("more rows than the picture has");
    // The return point armed in Open died when Open returned, so it must be set again here before
    // libpng can fail.
    if (setjmp(png_jmpbuf(png_))) return Fail(error_);
    for (int i = 0; i < count; ++i)
        png_write_row(png_, const_cast<png_bytep>(rows + static_cast<std::size_t>(i) * pitch));
    rowsLeft_ -= count;
    return true;
}

bool PngWriter::Finish() {
    if (!png_) return false;
    if (rowsLeft_ > 0) return Fail("the picture ended early");
    if (setjmp(png_jmpbuf(png_))) return Fail(error_);
    png_write_end(png_, info_);
    png_destroy_write_struct(&png_, &info_);
    png_ = nullptr;
    info_ = nullptr;
    // On disk before the rename, so a crash leaves the old picture or the whole new one.
    bool flushed = std::fflush(file_) == 0 && fsync(fileno(file_)) == 0;
    // Taken now, since fclose may change errno.
    std::string why = flushed ? "" : Reason();
    bool closed = std::fclose(file_) == 0;
    // fclose gives up the stream even when it fails, so Fail must not find it and close it again.
    file_ = nullptr;
    if (!flushed || !closed) return Fail(flushed ? Reason() : why);
    std::error_code ec;
    std::filesystem::rename(part_, path_, ec);
    if (ec) return Fail(ec.message());
    // The temporary name is gone; clearing it leaves the destructor nothing to remove.
    part_.clear();
    return true;
}

}  // namespace kb::sdl
