#pragma once

#include "engine/platform/Http.h"

#include <chrono>
#include <vector>

/// HTTP through libcurl. It follows redirects, verifies certificates, and is not set up before the first request.
///
/// Each transfer has a thread, because loading the certificates alone takes longer than a frame.
class CurlHttp final : public Http {
public:
    struct Limits {
        std::chrono::milliseconds time = std::chrono::seconds(15);
        std::size_t responseBytes = 8 << 20;
    };

    CurlHttp() = default;
    explicit CurlHttp(Limits limits) : _limits(limits) {}

    Subscription Send(HttpRequest request, Completion completion) override;
    void Poll() override;
    bool IsBusy() const override { return !_transfers.empty(); }

private:
    struct Transfer;

    Limits _limits;
    std::vector<std::shared_ptr<Transfer>> _transfers;
};
