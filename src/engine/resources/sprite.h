#pragma once

#include "engine/core/geometry.h"
#include "engine/resources/picture.h"

#include <functional>
#include <memory>

namespace pennaro {

class Sprite;
using SpriteRef = std::shared_ptr<const Sprite>;

/// A picture that widgets can show. One that ships with the game holds no pixels: they are decoded when asked for.
class Sprite {
public:
    explicit Sprite(Picture picture);
    Sprite(std::string resourcePath, Margins border);
    static SpriteRef FromPicture(Picture picture);

    /// Empty for a sprite made from pixels.
    const std::string& ResourcePath() const { return resourcePath; }
    /// Equal for sprites that show the same.
    std::uint64_t Key() const { return key; }
    /// The edges that keep their size when the middle is stretched. A pixel of them is one canvas unit.
    const Margins& Border() const { return border; }
    bool IsSliced() const { return border != Margins{}; }

    /// In pixels.
    Vec2 Size() const;
    SharedPicture Pixels() const;
    /// Gives the same pixels on any thread. It reads and decodes them there when they are not decoded yet.
    std::function<SharedPicture()> PixelsAnywhere() const;

private:
    /// The PNG file that ships with the game; empty when there is none.
    std::string File() const;

    std::string resourcePath;
    SharedPicture heldPixels;
    std::uint64_t key;
    Margins border;
    mutable std::optional<Vec2> size;
};

/// A resource path such as "art/coin"; the empty text is no sprite.
bool ReadValue(std::string_view text, SpriteRef& value);

} // namespace pennaro
