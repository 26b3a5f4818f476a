#pragma once

#include "platform/desktop/studio_cloud.h"

#include <set>

namespace pennaro {

/// The real client over the fake network, with the failures that a network cannot cause.
class FakeCloud : public StudioCloud {
public:
    enum class Call { checkDependencies, openDatabase, read, write };

    CloudResult dependencies{.content = std::string(kAvailable)};
    /// These calls throw a std::runtime_error.
    std::set<Call> throwing;
    /// The ids of the documents whose reads and writes are cancelled.
    std::set<std::string> cancelled;
    int timesOpened = 0;

    FakeCloud(HttpClient& http, CallQueue& later) : StudioCloud(http, later), later(later) {}

    void CheckDependencies(Callback onDone) override;
    void OpenDatabase() override;
    void Read(const std::string& collection, const std::string& id, Callback onDone) override;
    void Write(const std::string& collection, const std::string& id, std::string json, Callback onDone) override;

private:
    void ThrowIfScripted(Call call) const;
    void Deliver(CloudResult result, Callback onDone);

    CallQueue& later;
};

} // namespace pennaro
