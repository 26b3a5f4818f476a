/*
 * Converts between encoded image bytes and Picture values. Decoding tries the program's own PNG
 * decoder first and falls back to SDL_image; encoding lets SDL_image write into a string through a
 * small stream made here.
 */
#include "engine/resources/picture.h"

#include "engine/resources/picture_surface.h"
#include "engine/resources/png_decoder.h"

#include <SDL_image.h>

namespace pennaro {
namespace {

using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

/// Collects what `save` writes to the stream it is given.
template <class Save>
std::string Encode(Save save)
{
    std::string bytes;
    SDL_RWops stream{};
    // The stream's callbacks are plain function pointers and cannot capture, so the string travels
    // in the stream itself.
    stream.hidden.unknown.data1 = &bytes;
    stream.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    // Nothing moves: every seek answers the number of bytes so far, which is the right position
    // only for an encoder that writes straight ahead.
    stream.seek = [](SDL_RWops* self, Sint64 /*offset*/, int /*whence*/) -> Sint64 {
        return std::ssize(*static_cast<std::string*>(self->hidden.unknown.data1));
    };
    if (save(&stream) != 0)
        FailWithSdlError("encode a picture");
    return bytes;
}

} // namespace

void PrepareDecoders()
{
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

std::optional<Picture> DecodePicture(std::string_view bytes)
{
    if (std::optional<Picture> plain = DecodePlainPng(bytes))
        return plain;
    const Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    // Formats other than PNG and JPEG are refused here, even if SDL_image could load them.
    if (!stream || !(IMG_isPNG(stream.get()) || IMG_isJPG(stream.get())))
        return std::nullopt;
    // SDL_FALSE leaves closing to the Stream above, which would otherwise close it a second time.
    const SdlOwned<SDL_Surface> surface(IMG_Load_RW(stream.get(), SDL_FALSE));
    if (!surface)
        return std::nullopt;
    return PictureOf(*surface);
}

std::string EncodePng(const Picture& picture)
{
    // The temporary surface lives until the save call returns. SDL_FALSE matters here as well,
    // because the stream is a local of Encode and has no close function.
    return Encode([&](SDL_RWops* stream) { return IMG_SavePNG_RW(SurfaceOver(picture).get(), stream, SDL_FALSE); });
}

std::string EncodeJpeg(const Picture& picture, int quality)
{
    return Encode(
        [&](SDL_RWops* stream) { return IMG_SaveJPG_RW(SurfaceOver(picture).get(), stream, SDL_FALSE, quality); });
}

} // namespace pennaro
