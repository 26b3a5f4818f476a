#pragma once

namespace pennaro::Serializer {

/// Specialised for each record with `Each(record, visit)`, which calls `visit(key, field)` in the order of the file.
/// That one list drives both saving and loading.
template <class Record>
struct Fields;

} // namespace pennaro::Serializer
