#include "engine/resources/png_decoder.h"

#include <png.h>

#include <csetjmp>
#include <cstring>

namespace pennaro {
namespace {

/// Larger pictures are none of the game's own, and are left to SDL.
constexpr png_uint_32 kLongestSide = 4096;

struct Reader {
    std::string_view bytes;
    std::size_t at = 0;
};

void Read(png_structp png, png_bytep data, png_size_t length)
{
    auto& reader = *static_cast<Reader*>(png_get_io_ptr(png));
    if (reader.bytes.size() - reader.at < length)
        png_error(png, "the file ends early");
    std::memcpy(data, reader.bytes.data() + reader.at, length);
    reader.at += length;
}

[[noreturn]] void Fail(png_structp png, png_const_charp /*message*/)
{
    png_longjmp(png, 1);
}

void Ignore(png_structp /*png*/, png_const_charp /*message*/) {}

// libpng reports an error by a long jump back to where it was asked for, which must not pass a C++ object: neither
// of these frames holds one.

bool ReadHead(png_structp png, png_infop info)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_read_info(png, info);
    return true;
}

bool ReadRows(png_structp png, png_infop info, png_bytepp rows)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    // In memory a pixel 0xAARRGGBB is B, G, R, A.
    png_set_bgr(png);
    png_read_update_info(png, info);
    png_read_image(png, rows);
    png_read_end(png, nullptr);
    return true;
}

bool IsPlain(png_structp png, png_infop info)
{
    return png_get_bit_depth(png, info) == 8 && png_get_color_type(png, info) == PNG_COLOR_TYPE_RGBA &&
           png_get_interlace_type(png, info) == PNG_INTERLACE_NONE && png_get_image_width(png, info) <= kLongestSide &&
           png_get_image_height(png, info) <= kLongestSide;
}

class PngReading {
public:
    PngReading() : png(png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, Fail, Ignore))
    {
        if (png)
            info = png_create_info_struct(png);
    }
    PngReading(const PngReading&) = delete;
    PngReading& operator=(const PngReading&) = delete;
    ~PngReading() { png_destroy_read_struct(&png, &info, nullptr); }

    png_structp png;
    png_infop info = nullptr;
};

} // namespace

std::optional<Picture> DecodePlainPng(std::string_view bytes)
{
    constexpr std::size_t kSignature = 8;
    if (bytes.size() < kSignature || png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.data()), 0, kSignature) != 0)
        return std::nullopt;
    PngReading reading;
    if (!reading.info)
        return std::nullopt;
    Reader reader{bytes};
    png_set_read_fn(reading.png, &reader, Read);
    // The checksum of every chunk already covers the compressed bytes; zlib's own sum over them would cost a tenth
    // of the decoding again.
    png_set_option(reading.png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    if (!ReadHead(reading.png, reading.info) || !IsPlain(reading.png, reading.info))
        return std::nullopt;
    Picture picture{static_cast<int>(png_get_image_width(reading.png, reading.info)),
                    static_cast<int>(png_get_image_height(reading.png, reading.info))};
    picture.pixels.resize(static_cast<std::size_t>(picture.width) * picture.height);
    std::vector<png_bytep> rows(picture.height);
    for (std::size_t row = 0; row < rows.size(); ++row)
        rows[row] = reinterpret_cast<png_bytep>(&picture.pixels[row * picture.width]);
    if (!ReadRows(reading.png, reading.info, rows.data()))
        return std::nullopt;
    return picture;
}

} // namespace pennaro
