#pragma once

#include "engine/core/signal.h"
#include "engine/scene/node.h"

namespace pennaro {

/// The three layers of the canvas: the current scene, above it what is kept across scenes, and on top the overlay.
class SceneStack {
public:
    SceneStack(Node& canvas, std::vector<std::string> scenePaths);

    /// The scene is replaced as this frame ends.
    void Load(int number);
    /// The old scene plays one more frame; the callback runs once the new one stands.
    void LoadAsync(int number, Action onLoaded = {});
    bool IsLoading() const { return request.has_value(); }
    /// -1 before the first load.
    int CurrentNumber() const { return currentNumber; }

    void KeepAcrossScenes(Node& node) const { node.SetParent(kept); }
    Node& Scene() const { return scene; }
    Node& Kept() const { return kept; }
    /// For what the platform shows over the game. Only this layer takes input while the game is in the background.
    Node& Overlay() const { return overlay; }

    void EndFrame();

private:
    struct Request {
        int number;
        int framesLeft;
        Action onLoaded;
    };

    std::vector<std::string> scenePaths;
    Node& scene;
    Node& kept;
    Node& overlay;
    std::optional<Request> request;
    int currentNumber = -1;
};

} // namespace pennaro
