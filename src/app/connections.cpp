#include "app/connections.h"

namespace pennaro {

void ConnectFolders([[maybe_unused]] const Object& owner) {}

} // namespace pennaro
