#include "data/save/save_retry.h"

#include "data/save/save_manager.h"
#include "engine/tasks/waits.h"

#include <algorithm>

namespace pennaro {
namespace {

constexpr float kFirstWaitSeconds = 5;
/// A disk that stays broken is not asked, nor its failure reported, more than once a minute.
constexpr float kLongestWaitSeconds = 60;

} // namespace

Task RetrySaves(Handle<SaveManager> store)
{
    for (float wait = kFirstWaitSeconds; store && store->IsCopyBehind();
         wait = std::min(2 * wait, kLongestWaitSeconds)) {
        co_await Seconds(wait);
        if (store)
            store->SaveData();
    }
}

} // namespace pennaro
