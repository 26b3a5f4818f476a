/*
 * Answers the studio's HTTP requests. Answer checks the address and the body's size, cuts off the
 * query and passes the path to Get or Post, whose exceptions it turns into statuses. Two things
 * are shared between requests: the content read from db.json, which Content renews under a lock,
 * and the store, which Store opens when it is first needed.
 */
#include "studio/studio.h"

#include "engine/core/strings.h"
#include "engine/resources/asset_files.h"
#include "platform/clock.h"
#include "platform/studio_fields.h"
#include "studio/http_status.h"
#include "studio/leaderboard_service.h"
#include "studio/request_fields.h"
#include "studio/studio_content.h"
#include "studio/studio_store.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace pennaro {
namespace {

HttpResponse Found(std::string body)
{
    return {.status = HttpStatus::kOk, .body = std::move(body)};
}

HttpResponse NotFound()
{
    return {.status = HttpStatus::kNotFound};
}

/// The name of the entry that a path picks directly inside a folder.
std::optional<std::string_view> EntryOf(std::string_view folder, std::string_view path)
{
    // For the folder "images/", the path "images/a.jpg" gives "a.jpg", while "images/a/b.jpg"
    // gives nothing, since a slash follows the folder. The path "images/" gives an empty name, not
    // nullopt.
    if (!path.starts_with(folder) || path.find('/', folder.size()) != std::string_view::npos)
        return std::nullopt;
    return path.substr(folder.size());
}

} // namespace

Studio::Studio(StudioSetup setup) : setup(std::move(setup)) {}

Studio::~Studio() = default;

HttpResponse Studio::Answer(const HttpRequest& request, const std::string& sender)
{
    if (!request.url.starts_with(kStudioAddress))
        return NotFound();
    // Checked before any parsing. The bound on a batch's answer, asserted above ServeBatch, also
    // rests on this limit.
    if (request.body.size() > kLargestBody)
        return {.status = HttpStatus::kTooLarge};

    // A path such as "get_time?x=1" is thus served as "get_time".
    const std::string_view path = Split(std::string_view(request.url).substr(kStudioAddress.size()), '?').front();
    // BadRequest is itself a std::exception, so its handler has to come first. Its text goes back
    // to the sender, while that of any other failure goes only to the log.
    try {
        return request.method == HttpRequest::Method::get ? Get(path) : Post(path, request.body, sender);
    } catch (const BadRequest& mistake) {
        return {.status = HttpStatus::kBadRequest, .body = mistake.what()};
    } catch (const std::exception& failure) {
        failures.Write(fmt::format("The studio could not answer: {}", failure.what()));
        return {.status = HttpStatus::kServerError};
    }
}

HttpResponse Studio::Get(std::string_view path)
{
    if (path == "get_time")
        return Found(std::to_string(setup.clock.Now().unixSeconds));
    // With no country known, the path falls through to NotFound.
    if (path == "country" && !setup.country.empty())
        return Found(setup.country);
    if (path == "ping")
        return Found("pong");
    if (const auto name = EntryOf("images/", path))
        return Picture(*name);
    if (const auto id = EntryOf("documents/General/", path))
        return Document(*id);
    return NotFound();
}

HttpResponse Studio::Post(std::string_view path, std::string_view body, const std::string& sender)
{
    if (path.empty())
        return ServeBatch(body, sender);
    if (const auto id = EntryOf("documents/WriteToUs/", path))
        return TakeFeedback(*id, body, sender);
    return NotFound();
}

HttpResponse Studio::Picture(std::string_view name) const
{
    // Questions name their pictures "….jpg", but all are baked as PNG; the game tells the format from the bytes.
    const std::string_view stem = name.substr(0, name.rfind('.'));
    // Only the last extension is replaced: "a.b.jpg" becomes "Images/a.b.png". A name without a
    // dot is kept whole, as rfind then returns npos.
    auto bytes = AssetFiles::ReadFrom(setup.assetFolders, fmt::format("Images/{}.png", stem));
    return bytes ? Found(std::move(*bytes)) : NotFound();
}

HttpResponse Studio::Document(std::string_view id)
{
    // Holding the pointer keeps this content alive even if another request replaces the shared one
    // meanwhile.
    const std::shared_ptr<const StudioContent> content = Content();
    // Missing content is a failure of the studio, answered as a server error and logged; only an
    // unknown id in existing content is NotFound.
    if (!content)
        throw std::runtime_error("there is no db.json among the assets");
    const auto document = content->Document(id);
    return document ? Found(std::string(*document)) : NotFound();
}

HttpResponse Studio::TakeFeedback(std::string_view id, std::string_view body, const std::string& sender)
{
    const auto sentAt = ParseNumber<std::int64_t>(id);
    if (!sentAt)
        throw BadRequest("a message's id is its time in Unix seconds");

    const nlohmann::json message = RequestFields::ParseObject(body);
    // All fields are read before the store is touched, so a malformed message throws without
    // starting a write.
    const FeedbackMessage feedback{
        .sentAt = *sentAt,
        .language = RequestFields::ReadText(message, "Language", StudioFields::kLanguageCodeLength),
        .database = RequestFields::ReadText(message, "Database", StudioFields::kDatabaseNameLength),
        .text = RequestFields::ReadText(message, "Text", StudioFields::kFeedbackLength),
        .sender = sender};
    bool kept = false;
    Store().Write([&](StoreConnection& writer) {
        // Both limits are strict: a sender who already has kMessagesPerSender messages gets
        // kTooMany for the next one. Counting inside the write keeps the check together with the
        // insert that depends on it.
        kept = writer.MessagesFrom(sender) < kMessagesPerSender && writer.Messages() < kMostMessages;
        if (kept)
            writer.Keep(feedback);
    });
    return kept ? Found("") : HttpResponse{.status = HttpStatus::kTooMany};
}

// A body of the largest size holds a request in every two bytes at most, each refused in kLongestRefusal. An id, and
// the refusal of one of the first requests, is longer only by what its request holds.
static_assert(Studio::kLargestBody / 2 * LeaderboardService::kLongestRefusal + 2 * Studio::kLargestBody <
              LeaderboardService::kLargestAnswer);

HttpResponse Studio::ServeBatch(std::string_view body, const std::string& sender)
{
    const nlohmann::json envelope = RequestFields::ParseObject(body);
    const auto requests = envelope.find("requests");
    if (requests == envelope.end() || !requests->is_array())
        throw BadRequest("requests is missing or not an array");

    const std::shared_ptr<const StudioContent> questions = Content();
    // The clock is read once, so that all requests of the batch fall into the same moment, also
    // when a period ends while they are served. Without content the number of questions stays
    // empty, and scores are still taken.
    LeaderboardService service(Store(), setup.clock.Now().unixSeconds, sender,
                               questions ? std::optional(questions->MostQuestions()) : std::nullopt);
    return Found(service.AnswerBatch(*requests));
}

std::shared_ptr<const StudioContent> Studio::Content()
{
    const auto file = AssetFiles::FindIn(setup.assetFolders, "db.json");
    if (!file)
        return nullptr;
    // Read again only once the file changes, as when a new version is installed beside a running studio.
    std::error_code unreadable;
    // The stamp is taken before the text is read. If the file changes in between, the older stamp
    // is stored with the newer text, and the next call merely reads it once more; the other way
    // round, old text could pass for current. With the error code, a failed query does not throw.
    const ContentStamp stamp{.written = std::filesystem::last_write_time(*file, unreadable),
                             .size = std::filesystem::file_size(*file, unreadable)};
    // Held during the read as well, so that requests arriving together after a change wait for one
    // read instead of each doing their own.
    const std::scoped_lock lock(contentGuard);
    if (!content || stamp != contentStamp) {
        const auto text = AssetFiles::ReadFrom(setup.assetFolders, "db.json");
        if (!text)
            return nullptr;
        // Replaces the pointer and not the object, which earlier callers may still be using. If
        // the text cannot be turned into content, the exception leaves the old content and stamp
        // in place, so the next call tries again.
        content = std::make_shared<const StudioContent>(*text);
        contentStamp = stamp;
    }
    return content;
}

StudioStore& Studio::Store()
{
    // Requests that arrive together wait until the first has opened the store. If opening throws,
    // the flag stays unset, and the next request tries again.
    std::call_once(storeOpened, [this] { store = std::make_unique<StudioStore>(setup.databaseFile); });
    return *store;
}

} // namespace pennaro
