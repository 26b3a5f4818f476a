#pragma once

#include "engine/widgets/text.h"
#include "shell/widgets/progress_bar.h"

namespace pennaro {

/// The way to the menu: acceptance and language at the first launch, then a bar that runs until both the content and
/// the advertising consent are there.
class LoaderController : public Component {
public:
    explicit LoaderController(Binding& binding);

    static inline Handle<LoaderController> instance;

    void StartInitData();

protected:
    void OnFirstShown() override { InitLoaderContoller(); }

private:
    void InitLoaderContoller();
    void AcceptButton();
    void ShowLoadingView() const;
    void InitData();
    Task RunBar();

    static void FirestoreFaulted() { FallBackOnOfflineCopy(); }
    static void FirestoreCanceled() { FallBackOnOfflineCopy(); }
    static void FirestoreDataFailed() { FallBackOnOfflineCopy(); }
    static void FallBackOnOfflineCopy();

    void FinishLoadingFireStore();
    void FinishLoadingAdmob();
    void FinishLoadingData();

    float loadingTime = Value<float>("loadingTime");
    Handle<ProgressBar> loadingImage = Widget<ProgressBar>("loading/bar");
    Handle<Node> loading = Widget("loading");
    Handle<Node> accept = Widget("accept");
    Handle<Text> loaderText = Widget<Text>("loaderText");

    bool finishLoadFireStore = false;
    bool finishLoadAdmob = false;
    bool finishLoadingData = false;
};

} // namespace pennaro
