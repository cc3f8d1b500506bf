#pragma once

#include <png.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

namespace kb::sdl {

// Writes an RGBA PNG a few rows at a time, so a picture never has to be held whole. The file is
// written beside its place under a temporary name, flushed to disk and renamed over the real one
// only when complete; an unfinished one is removed. Every failure leaves error() saying why.
class PngWriter {
public:
    PngWriter() = default;
    ~PngWriter();
    PngWriter(const PngWriter&) = delete;
    PngWriter& operator=(const PngWriter&) = delete;

    // Starts a picture of the given size at `path`.
    bool Open(const std::filesystem::path& path, int width, int height);
    // Appends `count` rows of 4 bytes per pixel (R, G, B, A), `pitch` bytes apart.
    bool WriteRows(const std::uint8_t* rows, int count, std::size_t pitch);
    // Ends the picture and puts it in place.
    bool Finish();
    const std::string& error() const { return error_; }

private:
    static void OnError(png_structp png, png_const_charp message);
    static void OnWarning(png_structp png, png_const_charp message);
    static void OnWrite(png_structp png, png_bytep data, std::size_t length);
    static void OnFlush(png_structp png);
    bool Fail(const std::string& why);
    void Close();

    std::filesystem::path path_;
    std::filesystem::path part_;  // the temporary file while writing
    std::FILE* file_ = nullptr;
    png_structp png_ = nullptr;
    png_infop info_ = nullptr;
    int rowsLeft_ = 0;
    std::string error_;
};

}  // namespace kb::sdl
