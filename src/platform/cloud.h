#pragma once

#include <functional>
#include <string>

namespace pennaro {

/// How a request to the cloud ended.
struct CloudResult {
    enum class Status { completed, failed, cancelled };

    Status status = Status::completed;
    /// What a completed request brought: a document's JSON text, empty when there is no such document.
    std::string content;
    std::string error;
};

/// The cloud document database and the app services it belongs to. Callbacks run in a later frame; any call may throw.
class Cloud {
public:
    using Callback = std::function<void(CloudResult)>;

    /// The content of a dependency check that found nothing wanting; any other names what is.
    static constexpr std::string_view kAvailable = "Available";

    virtual ~Cloud() = default;

    virtual void CheckDependencies(Callback onDone) = 0;
    /// Nothing is cached on the device: every read goes to the server.
    virtual void OpenDatabase() = 0;
    virtual void Read(const std::string& collection, const std::string& id, Callback onDone) = 0;
    virtual void Write(const std::string& collection, const std::string& id, std::string json, Callback onDone) = 0;
};

} // namespace pennaro
