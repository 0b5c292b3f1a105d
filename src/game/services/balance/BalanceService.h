#pragma once

#include "engine/tasks/TaskScope.h"
#include "game/services/balance/BalanceWebApp.h"

class Assets;
class Http;
class Log;
struct BalanceData;
struct Content;
struct HttpRequest;
struct Runtime;

/// Lets the designers tune the game in a spreadsheet: it uploads the authored tables to a web app, and downloads the
/// unit table as an override that lasts until the game ends. A failure is logged and changes nothing.
class BalanceService {
public:
    /// Told whether the balance was applied.
    using DownloadCompletion = std::function<void(bool)>;

    BalanceService(const BalanceSettings& settings, Content& content, Assets& assets, Http& http, Runtime& runtime);

    /// Sends the units and the timelines side by side. Ignored until one of the last pair has ended.
    void UploadBalance();
    /// Ignored while a download runs; otherwise it calls back however the download ends.
    void DownloadBalance(DownloadCompletion onComplete);

private:
    using SheetBuilder = BalanceData (*)(const Content&);

    Task Upload(BalanceEndpoint endpoint, SheetBuilder buildSheets);
    Task Download(DownloadCompletion onComplete);
    /// Throws the request's error. The response's text goes to `body`, if that is given.
    Task Fetch(HttpRequest request, std::string* body = nullptr);

    const BalanceSettings& _settings;
    Content& _content;
    Assets& _assets;
    Http& _http;
    Log& _log;
    bool _isUploadingBalance = false;
    bool _isDownloadingBalance = false;
    TaskScope _tasks;
};
