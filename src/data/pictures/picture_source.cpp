/*
 * Finds a picture among the resources, then in the save folder, then on its host, and turns it
 * into a sprite. LoadPicture delivers the sprite through the callback, while PrefetchPicture only
 * makes sure that a later load finds the file on disk. Decoding and encoding run off the main
 * thread on data of their own, and the coroutines here wait for them between frames. A failure
 * ends the task without a callback.
 */
#include "data/pictures/picture_source.h"

#include "data/pictures/picture_files.h"
#include "engine/core/log.h"
#include "engine/resources/picture.h"
#include "engine/resources/resources.h"
#include "engine/tasks/off_main_thread.h"
#include "platform/fetch.h"

namespace pennaro {
namespace {

constexpr int kJpegQuality = 75;

/// Decoding and encoding a picture take longer than a frame, and need nothing of the game.
OffTheMainThread<std::optional<Picture>> Decoding(const HttpResponse& response)
{
    // Runs on the caller's thread, before any work is handed over.
    PrepareDecoders();
    // Copies the bytes, so the worker does not depend on the response. A failed response skips the
    // decoder and gives no picture.
    return OffTheMainThread<std::optional<Picture>>([isRead = response.Succeeded(), bytes = response.body] {
        return isRead ? DecodePicture(bytes) : std::nullopt;
    });
}

OffTheMainThread<std::string> Encoding(Picture picture, PictureEncoding encoding)
{
    PrepareDecoders();
    return OffTheMainThread<std::string>([picture = std::move(picture), encoding] {
        return encoding == PictureEncoding::png ? EncodePng(picture) : EncodeJpeg(picture, kJpegQuality);
    });
}

// Decoding, making the sprite and showing it each get a frame of their own.
Task CreateSpriteAsync(Picture picture, SpriteRef& sprite)
{
    // The sprite is written through a reference into the calling coroutine, which must therefore
    // await this task to its end.
    co_await NextFrame();
    sprite = Sprite::FromPicture(std::move(picture));
    co_await NextFrame();
}

Task ReadImageFromDisk(PictureSource source, PictureCallback onLoaded)
{
    const auto reading = Fetch("file://" + PictureFiles::SaveFolderPath() + source.fileName);
    const HttpResponse response = co_await reading;
    auto decoding = Decoding(response);
    std::optional<Picture> picture = co_await decoding;
    if (!picture) {
        Log::Error("The stored picture {} cannot be read: {}", source.fileName,
                   response.Succeeded() ? "it does not decode" : response.error);
        co_return;
    }
    SpriteRef sprite;
    co_await CreateSpriteAsync(std::move(*picture), sprite);
    onLoaded(sprite, PictureOrigin::download);
}

Task DownloadImageCoroutine(PictureSource source, PictureCallback onLoaded)
{
    const auto download = Fetch(source.hostAddress + source.fileName);
    const HttpResponse response = co_await download;
    auto decoding = Decoding(response);
    std::optional<Picture> picture = co_await decoding;
    // Nothing is written for a response that failed or does not decode, so no broken file can pass
    // for a stored picture later.
    if (!picture)
        co_return;
    // Takes its own copy of the picture, and must do so before the next step moves the original
    // into the sprite.
    auto encoding = Encoding(*picture, source.encoding);
    SpriteRef sprite;
    co_await CreateSpriteAsync(std::move(*picture), sprite);
    std::string encoded = co_await encoding;
    // The file is handed over before the callback, which has to stay the last step. A task that is
    // stopped earlier stores nothing.
    PictureFiles::WriteImageToDisk(source.fileName, std::move(encoded));
    onLoaded(sprite, PictureOrigin::download);
}

Task DownloadImageCoroutineBackground(PictureSource source)
{
    const auto download = Fetch(source.hostAddress + source.fileName);
    HttpResponse response = co_await download;
    auto decoding = Decoding(response);
    // The decoded picture is thrown away; it only proves that the bytes are worth storing.
    if (co_await decoding)
        PictureFiles::WriteImageToDisk(source.fileName, std::move(response.body));
}

} // namespace

Task LoadPicture(PictureSource source, PictureCallback onLoaded)
{
    // Comes first, because the name becomes part of a file path and of an address.
    if (!PictureFiles::IsSafeName(source.fileName))
        co_return;
    const SpriteRef resource = co_await Resources::LoadSpriteAsync(source.resourcePath);
    if (resource)
        onLoaded(resource, PictureOrigin::resources);
    else if (PictureFiles::Exists(source.fileName))
        co_await ReadImageFromDisk(source, onLoaded);
    else if (IsWebAddress(source.hostAddress))
        co_await DownloadImageCoroutine(source, onLoaded);
}

Task PrefetchPicture(PictureSource source, PictureCallback onLoaded)
{
    if (!PictureFiles::IsSafeName(source.fileName))
        co_return;
    const SpriteRef resource = co_await Resources::LoadSpriteAsync(source.resourcePath);
    // A picture already in the save folder needs no work, and brings no callback either.
    if (resource)
        onLoaded(resource, PictureOrigin::resources);
    else if (!PictureFiles::Exists(source.fileName) && IsWebAddress(source.hostAddress))
        co_await DownloadImageCoroutineBackground(source);
}

} // namespace pennaro
