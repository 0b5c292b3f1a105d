#pragma once

#include "engine/base/Subscription.h"

#include <functional>
#include <string>

struct HttpRequest {
    enum class Method { Get, Post };

    Method method = Method::Get;
    std::string url;
    std::string contentType;
    std::string body;
    /// For work on a successful response's body that is too long for a frame. It runs before the completion, perhaps
    /// on another thread, so it must own what it touches and must not throw.
    std::function<void(const std::string&)> digest;
};

struct HttpResponse {
    std::string body;
    /// Why the request failed, an HTTP error status included; empty on success. It never contains the address.
    std::string error;

    bool Succeeded() const { return error.empty(); }
};

/// Requests to http and https addresses, which never hold up a frame.
///
/// The completion is called once, at the start of a later frame, unless the returned handle was dropped before. So a
/// routine can keep the handle and a `std::optional<HttpResponse>` as locals, and wait until the second is filled.
class Http {
public:
    using Completion = std::function<void(HttpResponse)>;

    virtual ~Http() = default;

    Subscription Get(std::string url, Completion completion) {
        return Send({.url = std::move(url)}, std::move(completion));
    }
    Subscription Post(std::string url, std::string contentType, std::string body, Completion completion) {
        return Send({HttpRequest::Method::Post, std::move(url), std::move(contentType), std::move(body)},
                    std::move(completion));
    }

    virtual Subscription Send(HttpRequest request, Completion completion) = 0;
    /// Called by the frame loop: moves the transfers on and calls the completions of those that have ended.
    virtual void Poll() = 0;
    virtual bool IsBusy() const = 0;
};
