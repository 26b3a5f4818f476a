#pragma once

namespace pennaro {

class FireStoreData;

/// Puts the previous value back, with a warning, wherever a new setting would crash the code that reads it.
void KeepUsableSettings(FireStoreData& settings, const FireStoreData& previous);

} // namespace pennaro
