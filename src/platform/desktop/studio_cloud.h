#pragma once

#include "platform/cloud.h"
#include "platform/desktop/call_queue.h"

namespace pennaro {

class HttpClient;

/// The cloud documents as the studio serves them.
class StudioCloud : public Cloud {
public:
    StudioCloud(HttpClient& http, CallQueue& later) : http(http), later(later) {}

    void CheckDependencies(Callback onDone) override;
    /// There is no connection to keep: each request stands alone.
    void OpenDatabase() override {}
    void Read(const std::string& collection, const std::string& id, Callback onDone) override;
    void Write(const std::string& collection, const std::string& id, std::string json, Callback onDone) override;

private:
    HttpClient& http;
    CallQueue& later;
};

} // namespace pennaro
