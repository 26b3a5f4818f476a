#pragma once

#include "data/json.h"

namespace pennaro {

using UnreadableKeys = std::vector<std::string>;

/// A record that the save store keeps in a file.
class ISaveable {
public:
    virtual ~ISaveable() = default;

    /// The name of its file, without the extension.
    virtual std::string_view SaveId() const = 0;
    /// A flat object, its keys in the order of the file.
    virtual Json Save() const = 0;
    /// Takes over the values of a parsed file. A field whose key is absent, null or unreadable keeps its value.
    virtual UnreadableKeys LoadSaveData(const Json& node) = 0;
    /// Keys whose value came out of loading empty, which the second copy may hold whole.
    virtual UnreadableKeys KeysLeftEmpty() const { return {}; }
    /// After the file is loaded: takes from the second copy (an empty object when there is none) the records inside
    /// its values that the file lost or holds damaged. True when the file held such damage.
    virtual bool TakeLostRecords(const Json& /*file*/, const Json& /*copy*/) { return false; }
};

} // namespace pennaro
