#pragma once

#include <string>

namespace pennaro {

/// Where notifications appear.
class NotificationTray {
public:
    virtual ~NotificationTray() = default;

    virtual void Show(const std::string& title, const std::string& body) = 0;
    /// Removes what Show has put there.
    virtual void Clear() = 0;
};

} // namespace pennaro
