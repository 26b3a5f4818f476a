/*
 * Runs transfers side by side on one curl multi handle. Send sets up a Transfer and adds it to
 * that handle; Poll moves them all on, reports the finished ones through Finish and drops them.
 * Progress depends on Poll, so it must be called again for as long as IsBusy holds.
 */
#include "platform/desktop/curl_client.h"

#include <curl/curl.h>

#include <algorithm>

namespace pennaro {
namespace {

constexpr long kMostRedirects = 5;
constexpr const char* kWebSchemes = "http,https";

std::size_t AppendToBody(char* bytes, std::size_t /*one*/, std::size_t count, std::string* body)
{
    // Refusing the bytes makes curl end the transfer with a write error, which Finish reports. An
    // answer of exactly 16777216 bytes still passes.
    if (body->size() + count > CurlClient::kLargestAnswer)
        return CURL_WRITEFUNC_ERROR;
    body->append(bytes, count);
    return count;
}

CURLM* StartCurl()
{
    curl_global_init(CURL_GLOBAL_DEFAULT);
    return curl_multi_init();
}

} // namespace

// Curl keeps pointers to the answer and to the request's body, so a Transfer must stay at one
// address while it runs; the list it lives in sees to that.
class CurlClient::Transfer {
public:
    Transfer(CURLM* multi, HttpRequest sent, std::function<void(HttpResponse)> onDone)
        : multi(multi), request(std::move(sent)), onDone(std::move(onDone))
    {
        SetAddress();
        SetAnswer();
        if (request.method == HttpRequest::Method::post)
            SetBody();
        curl_multi_add_handle(multi, easy);
    }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    ~Transfer()
    {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }

    CURL* Easy() const { return easy; }

    void Finish(CURLcode outcome)
    {
        // This is for failed transfers: a 404 arrives as CURLE_OK and is passed on with its status
        // and body.
        if (outcome != CURLE_OK)
            return onDone({.error = curl_easy_strerror(outcome)});
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        onDone({.status = static_cast<int>(status), .body = std::move(answer)});
    }

private:
    void SetAddress()
    {
        curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kWebSchemes);
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kWebSchemes);
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
    }

    void SetAnswer()
    {
        curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(request.timeoutSeconds));
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Else giving up on a slow name look-up would hold the frame until the resolver returns.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendToBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &answer);
    }

    void SetBody()
    {
        headers = curl_slist_append(nullptr, ("Content-Type: " + request.contentType).c_str());
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
        // The explicit size lets the body hold zero bytes; curl would otherwise measure it with
        // strlen.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
    }

    CURLM* multi;
    CURL* easy = curl_easy_init();
    curl_slist* headers = nullptr;
    HttpRequest request;
    std::function<void(HttpResponse)> onDone;
    std::string answer;
};

CurlClient::CurlClient() : multi(StartCurl()) {}

CurlClient::~CurlClient()
{
    // A Transfer detaches from the multi handle in its destructor, so the list must be emptied
    // while that handle still exists. The onDone of an unfinished transfer is not called.
    transfers.clear();
    curl_multi_cleanup(multi);
    curl_global_cleanup();
}

void CurlClient::Send(HttpRequest request, std::function<void(HttpResponse)> onDone)
{
    transfers.emplace_back(multi, std::move(request), std::move(onDone));
}

void CurlClient::Poll()
{
    int count = 0;
    curl_multi_perform(multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
        const auto transfer = std::ranges::find(transfers, message->easy_handle, &Transfer::Easy);
        // Finish may lead to another Send through onDone; a list keeps this iterator valid while
        // it grows. The result is read before the erase, which ends the message's life.
        transfer->Finish(message->data.result);
        transfers.erase(transfer);
    }
}

bool CurlClient::IsBusy() const
{
    return !transfers.empty();
}

} // namespace pennaro
