#pragma once

#include "data/json.h"

#include <functional>

namespace pennaro::Serializer {

/// The place that a JSON value is read into. It takes one kind of value; one that takes none discards what it is given.
struct Slot {
    std::function<void(const Json&)> takeScalar;
    std::function<Slot()> nextItem;
    std::function<Slot(std::string_view key)> member;
};

/// Streams JSON text into a slot, without a document tree. A null counts as absent, so it is given no slot: a field
/// keeps its default, and a list or a map leaves the entry out. Throws on bad syntax and on a value of the wrong kind.
void Fill(Slot root, std::string_view text);

/// Throws, naming what was expected, unless it holds.
void Expect(bool holds, std::string_view kind);

} // namespace pennaro::Serializer
