#pragma once

#include "engine/base/Event.h"

#include <fmt/format.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

/// The game's texts in every language, and the language in use.
///
/// A language is a file `<Language>.txt` of `key = text` lines. A line that starts with `#` is a comment, `\n` in a key
/// or a text is a line break, and `{0}`, `{1}`, ... stand for arguments.
class Localization {
public:
    using Table = std::map<std::string, std::string, std::less<>>;
    using Tables = std::map<std::string, Table, std::less<>>;

    static constexpr std::string_view FallbackLanguage = "English";

    /// Has no texts: every key stands for itself.
    Localization() = default;
    /// Reads every language in the folder. Throws `std::runtime_error` naming the file and the line that is wrong.
    explicit Localization(const std::filesystem::path& folder);

    /// Raised after every `SetLanguage`.
    Event<> Changed;

    const std::string& Language() const { return _language; }
    /// A language that has no file selects English.
    void SetLanguage(std::string_view language);

    /// The text in the current language, else in English, else the key itself.
    template <class... Args>
    std::string Localize(std::string_view key, const Args&... args) const {
        return FillIn(Find(key), {fmt::to_string(args)...});
    }

    bool HasKey(std::string_view key) const;
    /// By language.
    const Tables& AllTables() const { return _tables; }
    /// The keys that were shown raw because not even English has them.
    const std::set<std::string>& MissingKeys() const { return _missingKeys; }

private:
    static std::string FillIn(std::string_view text, const std::vector<std::string>& args);
    const std::string* FindIn(std::string_view language, std::string_view key) const;
    std::string_view Find(std::string_view key) const;

    Tables _tables;
    std::string _language{FallbackLanguage};
    mutable std::set<std::string> _missingKeys;
};
