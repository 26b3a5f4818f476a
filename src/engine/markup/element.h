#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pennaro {

/// A mistake in a scene file. Its text begins with the file and the line.
class MarkupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One XML element of a scene file.
struct Element {
    struct Attribute {
        std::string name;
        std::string value;
    };

    std::string tag;
    /// "file:line"
    std::string source;
    std::vector<Attribute> attributes;
    std::vector<Element> children;

    const Attribute* FindAttribute(std::string_view name) const;
    [[noreturn]] void Fail(std::string_view problem) const;
};

/// The root element of an XML text.
Element ParseMarkup(std::string_view text, std::string_view fileName);

} // namespace pennaro
