#pragma once

#include "data/json.h"
#include "engine/scene/component.h"

namespace pennaro {

/// The client of the studio's leaderboard server. It sends what has been asked for as one batch, at most once a second.
///
/// One that stands in a scene brings the process-wide client into being, gives it its `url`, and stays idle.
class QuillmereApi : public Component {
public:
    /// Gets the request's element of the answer, or the text "error" when the batch failed. A batch that fails while
    /// it is handed out gives the error to all its requests, also to those already answered.
    ///
    /// It runs even when whoever asked has gone, so wrap one that touches a widget in WhileAlive.
    using OnFinish = std::function<void(const Json& node, bool error)>;

    static inline Handle<QuillmereApi> instance;

    explicit QuillmereApi(Binding& binding);
    ~QuillmereApi() override;

    /// The instance, made now if there is none.
    static QuillmereApi& Get();

    // A `type` is the number of a LeaderBoardTypeEnum, and `leaderboardId` the id held for that period.
    void GetGlobalLeaderboard(int type, OnFinish on_finish);
    void GetLocalLeaderboard(int type, OnFinish on_finish);
    void GetCurrentLeaderboardId(int type, const std::string& leaderboardId, OnFinish on_finish);
    void UpdateLeaderboardSystem(int type, const std::string& leaderboardId, int stars, OnFinish on_finish);
    void CommonRequest(Json data, OnFinish on_finish);

    /// The envelope of a batch, without its requests.
    static Json GetCommonData();
    static std::string GetPackageName();
    static std::string GetVersion();
    static std::string GetPlayerId();
    static std::string GetCountryCode();

private:
    struct Request;
    using Batch = std::vector<Request>;

    void OnFirstShown() override;
    void OnFrame(float seconds) override;

    Task UploadC(Batch batch);
    static std::string BodyOf(const Batch& batch);
    /// False when the answer is not one to this batch, or a callback throws.
    static bool Dispatch(const Batch& batch, std::string_view answer);

    std::string url;
    Batch requests;
    float delay = 0;
    int requestid = 0;
};

} // namespace pennaro
