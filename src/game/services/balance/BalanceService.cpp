/*
 * Moves balance tables between the game's content and a web app, as coroutines run in the
 * service's task scope. Uploads build a document from the content and post it; a download parses
 * the answer into a BalanceData and hands it to the characters as an override. Both wait in Fetch,
 * which turns a failed transfer into an exception that Upload or Download catches and logs. One
 * flag for each direction keeps a second request from starting too early.
 */
#include "game/services/balance/BalanceService.h"

#include "engine/base/Quoted.h"
#include "engine/base/Record.h"
#include "engine/platform/Http.h"
#include "engine/scene/Runtime.h"
#include "game/content/Content.h"
#include "game/services/balance/BalanceSheets.h"

namespace {

struct ParsedBalance {
    BalanceData balance;
    std::string error;
};

// Returns a parse failure as text instead of throwing, since it runs inside the request's digest
// callback; Download raises it again in its own coroutine.
ParsedBalance Parse(const std::string& text) {
    try {
        return {.balance = ReadRecord<BalanceData>(text, RecordFormat{})};
    } catch (const std::exception& error) {
        return {.error = error.what()};
    }
}

} // namespace

BalanceService::BalanceService(const BalanceSettings& settings, Content& content, Assets& assets, Http& http,
                               Runtime& runtime)
    : _settings(settings), _content(content), _assets(assets), _http(http), _log(runtime.log),
      _tasks(runtime.scheduler) {}

void BalanceService::UploadBalance() {
    if (std::exchange(_isUploadingBalance, true))
        return;
    _log.Info("Uploading balance started");
    _tasks.Start(Upload(BalanceEndpoint::UploadUnits, UnitSheets));
    _tasks.Start(Upload(BalanceEndpoint::UploadTimelines, TimeLineSheets));
}

void BalanceService::DownloadBalance(DownloadCompletion onComplete) {
    if (!std::exchange(_isDownloadingBalance, true))
        _tasks.Start(Download(std::move(onComplete)));
}

Task BalanceService::Upload(BalanceEndpoint endpoint, SheetBuilder buildSheets) {
    try {
        // Built inside the try because AddressOf throws on a missing or malformed setting, which
        // then ends as a log line like a failed transfer.
        const HttpRequest request{.method = HttpRequest::Method::Post,
                                  .url = AddressOf(endpoint, _settings),
                                  .contentType = "application/json",
                                  .body = WriteRecord(buildSheets(_content), RecordFormat{})};
        std::string answer;
        co_await Fetch(request, &answer);
        _log.Info("Success: {}", Quoted(WithoutSecrets(std::move(answer), _settings)));
    } catch (const std::exception& error) {
        _log.Error("The balance upload failed: {}", error.what());
    }
    _isUploadingBalance = false;
}

Task BalanceService::Download(DownloadCompletion onComplete) {
    bool isApplied = false;
    try {
        // The digest callback and this coroutine share the result, so it stays alive for whichever
        // of them lasts longer.
        const auto parsed = std::make_shared<ParsedBalance>();
        const HttpRequest request{.url = AddressOf(BalanceEndpoint::DownloadUnits, _settings),
                                  .digest = [parsed](const std::string& text) { *parsed = Parse(text); }};
        co_await Fetch(request);
        if (!parsed->error.empty())
            throw std::runtime_error(WithoutSecrets(parsed->error, _settings));
        // May be false without an exception; then no success is logged and the caller is told
        // false.
        isApplied = _content.characters.OverrideData(parsed->balance, _content.timeLines, _assets, _log);
    } catch (const std::exception& error) {
        _log.Error("The balance download failed: {}", error.what());
    }
    if (isApplied)
        _log.Info("Characters data Loaded successfully");
    // Cleared before the callback, so that onComplete can itself start another download.
    _isDownloadingBalance = false;
    onComplete(isApplied);
}

Task BalanceService::Fetch(HttpRequest request, std::string* body) {
    std::optional<HttpResponse> response;
    // The callback writes into this frame's response. Being declared after it, the subscription is
    // destroyed first, also when the wait is abandoned.
    const Subscription transfer =
        _http.Send(std::move(request), [&response](HttpResponse ended) { response = std::move(ended); });
    co_await WaitUntil([&response] { return response.has_value(); });
    if (!response->Succeeded())
        throw std::runtime_error(response->error);
    if (body)
        *body = std::move(response->body);
}
