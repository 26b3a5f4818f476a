#pragma once

#include "platform/http_client.h"
#include "studio/failure_log.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace pennaro {

class Clock;
class StudioContent;
class StudioStore;

struct StudioSetup {
    /// A file in a folder that exists, or ":memory:".
    std::string databaseFile;
    /// Where "db.json" and "Images" are; earlier folders win.
    std::vector<std::string> assetFolders;
    const Clock& clock;
    /// The answer to every country lookup; empty when it is not known.
    std::string country;
};

/// The stand-in for the studio's servers: one function from request to response. Under kStudioAddress it serves
///
///     GET  get_time                   Unix seconds
///     GET  country                    two letters
///     GET  ping                       the connectivity probe
///     GET  images/NAME                a question's picture
///     GET  documents/General/ID       the settings or the levels
///     POST documents/WriteToUs/ID     a player's message
///     POST (the address itself)       a batch of leaderboard requests
///
/// It needs no engine, touches no file until a request wants one, and serves many callers at once.
class Studio {
public:
    static constexpr std::size_t kLargestBody = std::size_t{64} * 1024;
    /// A game sends one message, and sends it again only when it did not arrive. A few players may share an address.
    static constexpr int kMessagesPerSender = 10;
    /// Enough for every player of a shared studio, and little on its disk.
    static constexpr int kMostMessages = 1000;

    explicit Studio(StudioSetup setup);
    ~Studio();

    /// Never throws: a bad request gets a 4xx and a failure of the studio's own a 500. The sender is the address
    /// that the request came from, and empty for the game in this process.
    HttpResponse Answer(const HttpRequest& request, const std::string& sender = "");

private:
    HttpResponse Get(std::string_view path);
    HttpResponse Post(std::string_view path, std::string_view body, const std::string& sender);
    HttpResponse Picture(std::string_view name) const;
    HttpResponse Document(std::string_view id);
    HttpResponse TakeFeedback(std::string_view id, std::string_view body, const std::string& sender);
    HttpResponse ServeBatch(std::string_view body, const std::string& sender);
    /// None when the assets hold no "db.json".
    std::shared_ptr<const StudioContent> Content();
    StudioStore& Store();

    StudioSetup setup;
    /// When the file that the content was read from was written, and its size.
    struct ContentStamp {
        std::filesystem::file_time_type written;
        std::uintmax_t size = 0;
        bool operator==(const ContentStamp&) const = default;
    };

    std::mutex contentGuard;
    std::shared_ptr<const StudioContent> content;
    ContentStamp contentStamp;
    std::once_flag storeOpened;
    std::unique_ptr<StudioStore> store;
    FailureLog failures;
};

} // namespace pennaro
