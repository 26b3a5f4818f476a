#pragma once

#include "platform/device.h"

namespace pennaro {

class FileSystem;

/// On the first call for a data folder, this makes the device id and keeps it there.
DeviceInfo DescribeMachine(FileSystem& files, std::string appVersion);

/// The two letters of the country in the user's locale; empty when it names none.
std::string MachineCountry();

} // namespace pennaro
