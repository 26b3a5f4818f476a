#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>

namespace pennaro {

/// A log of one JSON value to the line. A full file becomes "<path>.1", in place of the one before.
class JsonLines {
public:
    static constexpr std::uintmax_t kFullSize = 1 << 20;

    explicit JsonLines(std::string path) : path(std::move(path)) {}

    /// A line that cannot be written is dropped; only the first such loss is logged.
    void Append(const nlohmann::ordered_json& entry);

private:
    void RotateIfFull() const;

    std::string path;
    bool hasWarned = false;
};

} // namespace pennaro
