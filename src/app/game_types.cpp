#include "app/game_types.h"

#include "data/save/save_manager.h"
#include "engine/markup/component_types.h"
#include "meta/leaderboard/quillmere_api.h"
#include "platform/desktop/overlays/share_overlay.h"
#include "platform/desktop/overlays/video_overlay.h"
#include "services/ads/google_ad_mob_controller.h"

// A scene file names a component as the code does.
#define ADD_TYPE(Type) ComponentTypes::Add<Type>(#Type)

namespace pennaro {
namespace {

void AddOverlayTypes()
{
    ADD_TYPE(ShareOverlay);
    ADD_TYPE(VideoOverlay);
}

void AddProcessWideTypes()
{
    ADD_TYPE(QuillmereApi);
    ADD_TYPE(SaveManager);
    ADD_TYPE(GoogleAdMobController);
}

void AddShellTypes() {}

void AddGameplayTypes() {}

void AddMetaTypes() {}

} // namespace

void AddGameTypes()
{
    AddOverlayTypes();
    AddProcessWideTypes();
    AddShellTypes();
    AddGameplayTypes();
    AddMetaTypes();
}

} // namespace pennaro
