#pragma once

#include "engine/tasks/waits.h"

#include <optional>

namespace pennaro {

/// A result that arrives through a callback and that a task can await:
///
///     Pending<HttpResponse> response;
///     http.Send(request, response.Resolver());
///     Use(co_await response);
template <class T>
class Pending {
public:
    /// The callback that delivers the result. It is safe to call after the awaiting task has gone.
    std::function<void(T)> Resolver() const
    {
        return [shared = result](T value) { *shared = std::move(value); };
    }

    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Coroutine coroutine) const
    {
        Until([shared = result] { return shared->has_value(); }).await_suspend(coroutine);
    }
    T await_resume() const { return std::move(result->value()); }

private:
    std::shared_ptr<std::optional<T>> result = std::make_shared<std::optional<T>>();
};

} // namespace pennaro
