#pragma once

#include <string>

struct BalanceSettings;

enum class BalanceEndpoint { DownloadUnits, UploadUnits, UploadTimelines };

/// Throws, naming the setting but not its value, when one is missing or an id could lead the request elsewhere.
std::string AddressOf(BalanceEndpoint endpoint, const BalanceSettings& settings);

/// A text of the web app's made fit for the log: its pages may quote their own address.
std::string WithoutSecrets(std::string text, const BalanceSettings& settings);
