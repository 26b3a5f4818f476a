#pragma once

#include "platform/http_client.h"

#include <list>

namespace pennaro {

/// Real HTTP and HTTPS, side by side and without ever waiting.
class CurlClient : public HttpClient {
public:
    /// A longer answer is a network error.
    static constexpr std::size_t kLargestAnswer = 16 << 20;

    CurlClient();
    CurlClient(const CurlClient&) = delete;
    CurlClient& operator=(const CurlClient&) = delete;
    ~CurlClient() override;

    void Send(HttpRequest request, std::function<void(HttpResponse)> onDone) override;
    void Poll();
    bool IsBusy() const;

private:
    class Transfer;

    void* multi;
    std::list<Transfer> transfers;
};

} // namespace pennaro
