/*
 * Keeps one atomic count of the work queued and running, raised before a piece is posted and
 * lowered once it has run.
 */
#include "studio/handler_pool.h"

#include <boost/asio/post.hpp>

namespace pennaro {

bool HandlerPool::TryRun(std::function<void()> work)
{
    // Counted first and judged by the old value, so two callers cannot both take the last place:
    // with 4 threads and 8 waiting, the 13th sees 12 and is refused.
    if (atOnce.fetch_add(1) >= mostAtOnce) {
        --atOnce;
        return false;
    }
    boost::asio::post(threads, [this, work = std::move(work)] {
        work();
        --atOnce;
    });
    return true;
}

void HandlerPool::Stop()
{
    threads.stop();
    threads.join();
}

} // namespace pennaro
