#pragma once

#include <cstdint>
#include <memory>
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

/// Pixels that several owners, on any thread, read and none changes.
using SharedPicture = std::shared_ptr<const Picture>;

/// Readies the decoders, before pictures are decoded on more than one thread.
void PrepareDecoders();
/// Reads PNG and JPEG; none for anything else.
std::optional<Picture> DecodePicture(std::string_view bytes);
std::string EncodePng(const Picture& picture);
std::string EncodeJpeg(const Picture& picture, int quality);

} // namespace pennaro
