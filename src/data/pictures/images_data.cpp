/*
 * Serves picture requests from a queue, one after another, and keeps the sprites in a cache that
 * is searched by name. GetImage adds a request and starts ServeRequests if it is not running; that
 * task answers from the cache or starts a load on the widget and waits for its end. Prefetches
 * have a queue and a task of their own, so they run beside the visible requests. Clearing the
 * queue leaves the current load running as a straggler, which a new request for the same widget
 * stops.
 */
#include "data/pictures/images_data.h"

#include "data/content_queries.h"
#include "data/fire_store_data.h"
#include "data/pictures/picture_source.h"
#include "data/progress.h"
#include "engine/core/process_state.h"
#include "engine/core/strings.h"
#include "engine/scene/process_host.h"
#include "engine/widgets/image.h"

#include <algorithm>
#include <deque>

namespace pennaro::ImagesData {
namespace {

struct ImagesObject {
    SpriteRef sprite;
    std::string name;
    /// The purge keeps it.
    bool isResources = false;
};

struct ImagesToDownload {
    std::string imageNameToDownLoad;
    Handle<Image> imageToDownLoad;
    Handle<Node> loaderToDownLoad;
    // A cancelled request stays in the queue and is dropped when its turn comes.
    bool cancel = false;
};

/// A request under way. Its task belongs to the widget, and so ends when that is hidden.
struct Load {
    Handle<Image> widget;
    TaskHandle task;
};

struct State {
    std::vector<ImagesObject> sprites;
    std::deque<ImagesToDownload> imagesToDownloads;
    TaskHandle downloadInProcces;
    std::deque<std::string> imagesToDownloadsBackground;
    TaskHandle downloadBackgroundInProcces;
    Load current;
    /// Those that were under way when the queue was cleared.
    std::vector<Load> stragglers;
};

ProcessState<State> state;

SpriteRef FindCached(std::string_view name)
{
    const auto entry = std::ranges::find(state->sprites, name, &ImagesObject::name);
    return entry == state->sprites.end() ? nullptr : entry->sprite;
}

bool IsLevelThumbnail(std::string_view name)
{
    const LevelsDataBase* database = Utilities::GetCurrentDataBase();
    // Without a current database no picture counts as a thumbnail, so a download cached then can
    // be purged.
    return database && std::ranges::any_of(database->levelProgresses, [name](const LevelRef& level) {
               return !level->levels.empty() && level->levels.front()->imageName == name;
           });
}

void AddToCache(const std::string& name, SpriteRef sprite, PictureOrigin origin)
{
    state->sprites.push_back({std::move(sprite), name, origin == PictureOrigin::resources || IsLevelThumbnail(name)});
}

PictureSource SourceOf(const std::string& name)
{
    // The resource path has no extension: flag.jpg is looked up as Images/flag.
    return {.fileName = name,
            .resourcePath = "Images/" + ReplaceAll(name, ".jpg", ""),
            .hostAddress = FireStoreData::Instance().imageBaseUrl,
            .encoding = PictureEncoding::jpeg};
}

void Show(const ImagesToDownload& request, SpriteRef sprite)
{
    // The widget needs no check here: Serve has just made one, and a load's task ends with its
    // widget. The spinner may be gone, so it is checked.
    request.imageToDownLoad->SetSprite(std::move(sprite));
    if (request.loaderToDownLoad)
        request.loaderToDownLoad->Hide();
}

TaskHandle StartLoad(const ImagesToDownload& request)
{
    // Captures the request by value, because the queue's own copy is gone by the time the load
    // ends.
    const auto onLoaded = [request](const SpriteRef& sprite, PictureOrigin origin) {
        AddToCache(request.imageNameToDownLoad, sprite, origin);
        Show(request, sprite);
    };
    return request.imageToDownLoad->StartTask(LoadPicture(SourceOf(request.imageNameToDownLoad), onLoaded));
}

/// Gives the task that is still at work on the request, if there is one.
TaskHandle Serve(const ImagesToDownload& request)
{
    Image* widget = request.imageToDownLoad.Get();
    // A newer request for this widget waits further back, so the widget is emptied and the spinner
    // is left showing for that one.
    if (widget && request.cancel)
        widget->SetSprite(nullptr);
    // An empty handle tells ServeRequests that there is nothing to wait for. A hidden widget gets
    // no load, since its task could not run on.
    if (!widget || request.cancel || !widget->IsShown())
        return {};
    SpriteRef cached = FindCached(request.imageNameToDownLoad);
    if (!cached)
        return StartLoad(request);
    Show(request, std::move(cached));
    return {};
}

// Only this task takes requests off the queue, so a load that ends late, or is cut short, cannot upset it.
Task ServeRequests()
{
    const auto loadHasEnded = [] { return !state->current.task.IsRunning(); };
    while (!state->imagesToDownloads.empty()) {
        const ImagesToDownload request = std::move(state->imagesToDownloads.front());
        state->imagesToDownloads.pop_front();
        // Remembers the widget with the task, so that ClearImagesList can hand both over as a
        // straggler.
        state->current = {request.imageToDownLoad, Serve(request)};
        // A request that was answered from the cache or dropped goes straight on to the next,
        // without an await.
        if (!loadHasEnded())
            co_await Until(loadHasEnded);
    }
}

Task ServePrefetches()
{
    while (!state->imagesToDownloadsBackground.empty()) {
        const std::string name = std::move(state->imagesToDownloadsBackground.front());
        state->imagesToDownloadsBackground.pop_front();
        // AddToCache runs only for a picture found among the resources. A downloaded one reaches
        // the disk alone and enters the cache when GetImage later loads it.
        const Task prefetch = PrefetchPicture(SourceOf(name), std::bind_front(AddToCache, name));
        co_await prefetch;
    }
}

// A straggler runs beside the queue: it could end after the newer request and leave the wrong picture.
void StopStragglersOf(const Handle<Image>& widget)
{
    for (const Load& load : state->stragglers)
        if (load.widget == widget)
            load.task.Stop();
    // Also clears out stragglers of other widgets that have ended by themselves, so the list does
    // not grow.
    std::erase_if(state->stragglers, [](const Load& load) { return !load.task.IsRunning(); });
}

} // namespace

void InitImagesData()
{
    static_cast<void>(*state);
}

void GetImage(std::string name, Image& widget, Node& spinner)
{
    // Must precede the new request, or an old load could finish last and overwrite its picture.
    StopStragglersOf(widget);
    for (ImagesToDownload& request : state->imagesToDownloads)
        if (request.imageToDownLoad.Get() == &widget)
            request.cancel = true;
    state->imagesToDownloads.push_back({std::move(name), widget, spinner});
    if (!state->downloadInProcces.IsRunning())
        state->downloadInProcces = ProcessHost().StartTask(ServeRequests());
}

void ClearImagesList()
{
    // Stops only the task that works through the queue. The load under way belongs to its widget
    // and goes on.
    state->downloadInProcces.Stop();
    state->imagesToDownloads.clear();
    // Emptying current keeps the same load from being listed twice when the queue is cleared
    // again.
    if (state->current.task.IsRunning())
        state->stragglers.push_back(std::exchange(state->current, {}));
}

Task DeleteSprites()
{
    // Weak references let the cache change between frames, and they keep no doomed sprite alive
    // while the purge is waiting.
    std::vector<std::weak_ptr<const Sprite>> doomed;
    for (const ImagesObject& entry : state->sprites)
        if (!entry.isResources)
            doomed.push_back(entry.sprite);
    for (const auto& sprite : doomed) {
        co_await NextFrame();
        // Searches afresh after each frame, because positions in the cache may have shifted. A
        // widget that still shows the sprite keeps it through its own reference.
        std::erase_if(state->sprites, [&sprite](const ImagesObject& entry) { return entry.sprite == sprite.lock(); });
    }
}

void DownLoadImagesBackground(const LevelProgress& level)
{
    // Checks the cache only; pictures that are already on disk are sorted out by PrefetchPicture.
    for (const QuestionRef& question : level.levels)
        if (!FindCached(question->imageName))
            state->imagesToDownloadsBackground.push_back(question->imageName);
    // Hosted by the process, so that a change of scene cannot strand the queue.
    if (!state->downloadBackgroundInProcces.IsRunning())
        state->downloadBackgroundInProcces = ProcessHost().StartTask(ServePrefetches());
}

} // namespace pennaro::ImagesData
