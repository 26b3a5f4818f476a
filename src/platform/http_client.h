#pragma once

#include <functional>
#include <string>

namespace pennaro {

struct HttpRequest {
    enum class Method { get, post };

    std::string url;
    int timeoutSeconds = 5;
    Method method = Method::get;
    std::string contentType;
    std::string body;
};

struct HttpResponse {
    /// 0 when no answer came; `error` then says why.
    int status = 0;
    std::string body;
    std::string error;

    bool IsNetworkError() const { return status == 0; }
    bool Succeeded() const { return status >= 200 && status < 300; }
};

/// Fetches http, https and file addresses.
class HttpClient {
public:
    virtual ~HttpClient() = default;

    /// The callback runs once, in a later frame.
    virtual void Send(HttpRequest request, std::function<void(HttpResponse)> onDone) = 0;
};

/// Whether an address that came from outside may be opened or fetched.
inline bool IsWebAddress(std::string_view url)
{
    return url.starts_with("http://") || url.starts_with("https://");
}

/// The studio's own services live under this address.
inline constexpr std::string_view kStudioAddress = "https://studio.pennaro.example/";

} // namespace pennaro
