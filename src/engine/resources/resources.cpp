/*
 * Finds shipped sprites and text through AssetFiles, and keeps each sprite it makes in a map by
 * path, so that later requests share one object. Making a sprite only checks that its PNG exists
 * and looks up its borders; no pixels are decoded here. The asynchronous loads do their work
 * during the call and hand the finished value to a Pending.
 */
#include "engine/resources/resources.h"

#include "engine/core/process_state.h"
#include "engine/resources/asset_files.h"

#include <nlohmann/json.hpp>

#include <map>

namespace pennaro::Resources {
namespace {

/// The nine-slice borders of the interface artwork, by resource path.
struct BorderTable {
    BorderTable()
    {
        const auto table = nlohmann::json::parse(AssetFiles::Read("art/borders.json").value_or("{}"));
        // An entry "coin" with [4, 4, 6, 6] is stored under "art/coin". An array of fewer than
        // four sides makes `at` throw.
        for (const auto& [name, sides] : table.items())
            byPath["art/" + name] = {sides.at(0), sides.at(1), sides.at(2), sides.at(3)};
    }

    Margins Of(const std::string& path) const { return byPath.contains(path) ? byPath.at(path) : Margins{}; }

    std::map<std::string, Margins> byPath;
};

ProcessState<BorderTable> borders;
ProcessState<std::map<std::string, SpriteRef, std::less<>>> sprites;

template <class T>
Pending<T> InNextFrame(T value)
{
    Pending<T> pending;
    pending.Resolver()(std::move(value));
    return pending;
}

} // namespace

SpriteRef LoadSprite(std::string_view path)
{
    if (const auto known = sprites->find(path); known != sprites->end())
        return known->second;
    const std::string name(path);
    // A missing file is not remembered, so the next request looks for it again.
    if (!AssetFiles::Find(name + ".png"))
        return nullptr;
    return (*sprites)[name] = std::make_shared<const Sprite>(name, borders->Of(name));
}

Pending<SpriteRef> LoadSpriteAsync(std::string_view path)
{
    return InNextFrame(LoadSprite(path));
}

Pending<std::optional<std::string>> LoadTextAsync(std::string_view path)
{
    return InNextFrame(AssetFiles::Read(std::string(path) + ".json"));
}

} // namespace pennaro::Resources
