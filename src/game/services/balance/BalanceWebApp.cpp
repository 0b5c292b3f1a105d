/*
 * Builds the web app's request addresses from the settings and strips the same settings out of
 * text meant for the log. AddressOf checks the base address and the endpoint's id before joining
 * them, while WithoutSecrets masks the base and all the ids, whichever endpoint the text came
 * from. Both take the base through BaseOf, so they agree on its form.
 */
#include "game/services/balance/BalanceWebApp.h"

#include "engine/base/Quoted.h"
#include "game/services/Settings.h"

#include <fmt/format.h>

#include <stdexcept>
#include <vector>

namespace {

constexpr std::string_view IdCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

// Pairs an id's name, for error messages, with a pointer to its member, so one table serves both
// the lookup and the masking.
struct IdSetting {
    std::string_view name;
    std::string BalanceSettings::*id;
};

/// In the order of `BalanceEndpoint`.
constexpr IdSetting IdSettings[] = {{"downloadUnitsId", &BalanceSettings::downloadUnitsId},
                                    {"uploadUnitsId", &BalanceSettings::uploadUnitsId},
                                    {"uploadTimelinesId", &BalanceSettings::uploadTimelinesId}};

std::string_view BaseOf(const BalanceSettings& settings) {
    const std::string_view address = settings.baseAddress;
    // Drops trailing slashes, as AddressOf adds its own: "a/b//" becomes "a/b". When nothing but
    // slashes is found, npos + 1 wraps to 0 and the result is empty.
    return address.substr(0, address.find_last_not_of('/') + 1);
}

std::string Hiding(std::string_view secret, std::string_view text) {
    std::string shown;
    // An empty secret would be found at position 0 again and again, so it skips the loop and the
    // text comes back unchanged.
    for (std::size_t at = 0; !secret.empty() && (at = text.find(secret)) != text.npos;) {
        shown.append(text.substr(0, at)).append("***");
        text.remove_prefix(at + secret.size());
    }
    return shown.append(text);
}

} // namespace

std::string AddressOf(BalanceEndpoint endpoint, const BalanceSettings& settings) {
    // The enum's value is the index, so a new endpoint needs its row at the same place in
    // IdSettings.
    const IdSetting& setting = IdSettings[static_cast<int>(endpoint)];
    const std::string& id = settings.*setting.id;

    // Gathers both gaps before throwing, so one message can read "lacks balance.baseAddress and
    // balance.uploadUnitsId".
    std::vector<std::string_view> missing;
    if (settings.baseAddress.empty())
        missing.push_back("baseAddress");
    if (id.empty())
        missing.push_back(setting.name);
    if (!missing.empty())
        throw std::runtime_error(fmt::format("{} lacks balance.{}", PlainOrQuoted(settings.file.string()),
                                             fmt::join(missing, " and balance.")));
    // A character such as / or ? would change the path or start a query in the finished address.
    if (id.find_first_not_of(IdCharacters) != id.npos)
        throw std::runtime_error(fmt::format("balance.{} in {} may hold only letters, digits, - and _", setting.name,
                                             PlainOrQuoted(settings.file.string())));
    return fmt::format("{}/macros/s/{}/exec", BaseOf(settings), id);
}

std::string WithoutSecrets(std::string text, const BalanceSettings& settings) {
    std::string_view base = BaseOf(settings);
    // Without the scheme the base is also found where a text quotes it bare or under another
    // scheme.
    if (const std::size_t schemeEnd = base.find("://"); schemeEnd != base.npos)
        base.remove_prefix(schemeEnd + 3);
    text = Hiding(base, text);
    for (const IdSetting& setting : IdSettings)
        text = Hiding(settings.*setting.id, text);
    return text;
}
