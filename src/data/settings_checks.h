#pragma once

namespace pennaro {

class FireStoreData;

/// Puts the previous value back, with a warning that names the setting, wherever a new one would crash the code that
/// reads it or make a price or a reward negative.
void KeepUsableSettings(FireStoreData& settings, const FireStoreData& previous);

} // namespace pennaro
