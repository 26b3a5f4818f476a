#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace pennaro {

/// The content documents that the studio serves, parsed once: the tree is many times the size of its text, and every
/// request for a document parsed it again.
class StudioContent {
public:
    /// From the text of "db.json"; throws when it is not JSON.
    explicit StudioContent(std::string_view text);

    /// The JSON text of a document of the collection "General"; none when there is no such document.
    std::optional<std::string_view> Document(std::string_view id) const;
    /// The questions of the largest content database: the most stars that its levels give.
    int MostQuestions() const { return mostQuestions; }

private:
    std::map<std::string, std::string, std::less<>> documents;
    int mostQuestions = 0;
};

} // namespace pennaro
