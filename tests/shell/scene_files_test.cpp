#include "engine/markup/instantiate.h"
#include "engine/resources/asset_files.h"
#include "support/player.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <ranges>

namespace pennaro {
namespace {

namespace fs = std::filesystem;

/// The text of each, by resource path.
std::map<std::string, std::string> HandWrittenFiles()
{
    const fs::path folder = fs::path(AssetFiles::Find("theme.xml").value()).parent_path();
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (fs::path file = entry.path().lexically_relative(folder); file.extension() == ".xml")
            files[fs::path(file).replace_extension()] = AssetFiles::Read(file.string()).value();
    return files;
}

/// Loading binds every name, value, sprite and text row, so a slip in a rarely seen dialog shows here.
TEST(SceneFiles, AllLoad)
{
    Player player;
    player.Launch();
    const auto files = HandWrittenFiles();
    ASSERT_TRUE(files.contains("dialogs/settings"));
    for (const std::string& name : std::views::keys(files)) {
        // The launch has been through the theme and the scenes, and an included file may need what its user adds.
        const auto includesIt = [&name](const std::string& text) {
            return text.find("template=\"" + name + '"') != std::string::npos;
        };
        if (name == "theme" || name.starts_with("scenes/") ||
            std::ranges::any_of(std::views::values(files), includesIt))
            continue;
        EXPECT_NO_THROW(Instantiate(name, player.Find("mainCanvas"), Visibility::hidden)) << name;
    }
}

} // namespace
} // namespace pennaro
