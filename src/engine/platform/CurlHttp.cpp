/*
 * Runs each request on a worker thread of its own and hands the result back on the thread that
 * calls `Poll`. `Send` starts the worker, which fetches the response, runs the digest and then
 * sets `ended`. `Poll` looks at that flag, takes ended transfers off the list and calls the
 * completions whose handles are still connected. For a dropped handle it asks the worker to stop,
 * and the transfer stays listed until the worker has ended.
 */
#include "engine/platform/CurlHttp.h"

#include "engine/platform/WebAddress.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <atomic>
#include <thread>

namespace {

constexpr long MostRedirects = 10;
/// How soon a transfer notices that it was dropped.
constexpr int PollMilliseconds = 20;

// A `unique_ptr` whose deleter is a type made from the function itself, so it stores no function
// pointer.
template <class T, auto Free>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

struct Body {
    std::string text;
    std::size_t limit = 0;
};

// Taking fewer bytes than offered makes curl end the transfer with `CURLE_WRITE_ERROR`, which
// `Fetch` reports as a response that is too large. A body of exactly `limit` bytes still passes.
std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* target) {
    Body& body = *static_cast<Body*>(target);
    if (body.text.size() + count > body.limit)
        return 0;
    body.text.append(bytes, count);
    return count;
}

// Drives one transfer through the multi interface, because a plain blocking call would give no
// chance to look at the stop token between steps.
CURLcode Perform(CURL* easy, const std::stop_token& stop) {
    const Owned<CURLM, curl_multi_cleanup> multi(curl_multi_init());
    curl_multi_add_handle(multi.get(), easy);
    int count = 0;
    while (curl_multi_perform(multi.get(), &count) == CURLM_OK && count > 0 && !stop.stop_requested())
        curl_multi_poll(multi.get(), nullptr, 0, PollMilliseconds, nullptr);
    const CURLMsg* message = curl_multi_info_read(multi.get(), &count);
    // No message means that the loop was left before the transfer finished, as after a stop
    // request.
    const CURLcode result = message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi.get(), easy);
    return result;
}

HttpResponse Fetch(const HttpRequest& request, const CurlHttp::Limits& limits, const std::stop_token& stop) {
    if (!IsWebAddress(request.url))
        return {.error = "Not an http or https address"};

    // The body and the headers are declared before the handle, so they outlive it: curl keeps only
    // pointers to them.
    Body body{.limit = limits.responseBytes};
    Owned<curl_slist, curl_slist_free_all> headers;
    const Owned<CURL, curl_easy_cleanup> owner(curl_easy_init());
    CURL* easy = owner.get();
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MostRedirects);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.time.count()));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Or else giving up would wait for a name lookup that hangs.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
    if (request.method == HttpRequest::Method::Post) {
        headers.reset(curl_slist_append(nullptr, ("Content-Type: " + request.contentType).c_str()));
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers.get());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
        // Curl does not copy the body. It stays valid because the request outlives the transfer.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
    }

    // Only the general texts of the codes are used: the detailed ones quote the address, which may hold a secret.
    if (const CURLcode result = Perform(easy, stop); result != CURLE_OK)
        return {.error = result == CURLE_WRITE_ERROR ? "The response is too large" : curl_easy_strerror(result)};
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    return {std::move(body.text), status / 100 == 2 ? "" : fmt::format("HTTP status {}", status)};
}

} // namespace

struct CurlHttp::Transfer : Subscription::Link {
    Completion completion;
    /// The worker's until `ended` is set.
    HttpResponse response;
    // Set last by the worker. Once `Poll` reads true, the response is complete and the worker no
    // longer touches it.
    std::atomic<bool> ended = false;
    // Declared last and so destroyed first: its destructor requests a stop and joins while the
    // members that the thread uses still exist.
    std::jthread worker;
};

Subscription CurlHttp::Send(HttpRequest request, Completion completion) {
    Transfer& transfer = *_transfers.emplace_back(std::make_shared<Transfer>());
    transfer.completion = std::move(completion);
    transfer.worker = std::jthread([&transfer, request = std::move(request), limits = _limits](std::stop_token stop) {
        transfer.response = Fetch(request, limits, stop);
        if (request.digest && transfer.response.Succeeded())
            request.digest(transfer.response.body);
        transfer.ended = true;
    });
    return Subscription(_transfers.back());
}

void CurlHttp::Poll() {
    // A copy, because a completion may send another request.
    for (const auto& transfer : std::vector(_transfers)) {
        if (transfer->ended) {
            // Taken off before the completion runs, so `IsBusy` no longer counts it. The copied
            // list keeps the transfer alive meanwhile.
            std::erase(_transfers, transfer);
            if (transfer->connected)
                transfer->completion(std::move(transfer->response));
        } else if (!transfer->connected) {
            transfer->worker.request_stop();
        }
    }
}
