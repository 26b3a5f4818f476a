#pragma once

#include <string>
#include <string_view>

namespace pennaro {

/// A fresh folder that is removed with all it holds.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& Path() const { return path; }
    /// Creates the folders on the way, too.
    void Write(std::string_view name, std::string_view bytes) const;
    /// Empty when there is no such file.
    std::string Read(std::string_view name) const;

private:
    std::string path;
};

} // namespace pennaro
