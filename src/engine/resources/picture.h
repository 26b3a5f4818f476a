#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pennaro {

/// Pixels in memory: rows from the top, each pixel 0xAARRGGBB, not premultiplied.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

/// Readies the decoders, before pictures are decoded on more than one thread.
void PrepareDecoders();
/// Reads PNG and JPEG; none for anything else.
std::optional<Picture> DecodePicture(std::string_view bytes);
std::string EncodePng(const Picture& picture);
std::string EncodeJpeg(const Picture& picture, int quality);

} // namespace pennaro
