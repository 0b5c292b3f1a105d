/*
 * Answers requests without a network: `Send` records a copy of the request and queues a call, and
 * `Poll` passes each call that is still connected through `respond`, the digest and the
 * completion.
 */
#pragma once

#include "engine/platform/Http.h"

#include <vector>

/// The network's twin: it notes each request, and lets `respond` answer it at the next `Poll`.
class VirtualHttp final : public Http {
public:
    std::function<HttpResponse(const HttpRequest&)> respond = [](const HttpRequest&) {
        return HttpResponse{.error = "No connection"};
    };

    Subscription Send(HttpRequest request, Completion completion) override {
        _requests.push_back(request);
        _waiting.push_back(std::make_shared<Call>(Call{{}, std::move(request), std::move(completion)}));
        return Subscription(_waiting.back());
    }
    void Poll() override {
        // The queue is emptied before the loop, so a request sent from within a completion waits
        // for the next `Poll` and cannot disturb the iteration.
        for (const auto& call : std::exchange(_waiting, {})) {
            if (!call->connected)
                continue;
            HttpResponse response = respond(call->request);
            // Comes before the completion, which is given the response by move.
            if (call->request.digest && response.Succeeded())
                call->request.digest(response.body);
            call->completion(std::move(response));
        }
    }
    bool IsBusy() const override { return !_waiting.empty(); }

    const std::vector<HttpRequest>& Requests() const { return _requests; }

private:
    struct Call : Subscription::Link {
        HttpRequest request;
        Completion completion;
    };

    std::vector<HttpRequest> _requests;
    std::vector<std::shared_ptr<Call>> _waiting;
};
