#include "engine/base/Quoted.h"
#include "engine/base/Record.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <fstream>

namespace {

using Json = nlohmann::json;

/// An error quotes no more of the input than this many bytes.
constexpr std::size_t LongestQuote = 200;
/// The largest file that is read. The game's data and settings stay far below it, and a larger file is refused before
/// it can take the memory.
constexpr std::size_t LargestFile = 1 << 20;

/// Descends only where a record has a field, and never copies or prints a value, so depth costs no stack.
class RecordReader final : public RecordVisitor {
public:
    RecordReader(const Json& root, RecordFormat format) : _format(format), _path{{&root}} {}

    void Visit(bool& value) override { value = Expect(Value().is_boolean(), "true or false").get<bool>(); }
    void Visit(double& value) override { value = Expect(Value().is_number(), "a number").get<double>(); }
    void Visit(std::string& value) override { value = Text(); }

    void Visit(float& value) override {
        double wide = 0;
        Visit(wide);
        Expect(std::abs(wide) <= std::numeric_limits<float>::max(), "a smaller number");
        value = static_cast<float>(wide);
    }

    void Visit(Color& value) override {
        constexpr std::string_view Form = "#rrggbb or #rrggbbaa";
        const std::string& text = Text();
        Expect((text.size() == 7 || text.size() == 9) && text.front() == '#', Form);
        std::uint32_t hex = 0;
        const char* end = text.data() + text.size();
        Expect(std::from_chars(text.data() + 1, end, hex, 16).ptr == end, Form);
        value = text.size() == 7 ? Rgb(hex) : Rgb(hex >> 8, (hex & 0xff) / 255.0f);
    }

    [[noreturn]] void Fail(std::string_view problem) const override {
        std::string place;
        for (const Step& step : std::span(_path).subspan(1))
            place += step.key.empty() ? fmt::format("[{}]", step.index)
                                      : fmt::format("{}{}", place.empty() ? "" : ".", step.key.substr(0, LongestQuote));
        throw RecordError(place.empty() ? std::string(problem) : fmt::format("{}: {}", place, problem));
    }

private:
    struct Step {
        const Json* value = nullptr;
        std::string_view key;
        std::size_t index = 0;
        /// Where this object's keys begin in `_knownKeys`.
        std::size_t firstKnownKey = 0;
    };

    bool IsReading() const override { return true; }

    bool EnterField(std::string_view key, bool nullable) override {
        const auto field = Value().find(key);
        if (field == Value().end())
            return false;
        _knownKeys.push_back(field.key());
        if (nullable && field->is_null())
            return false;
        _path.push_back({.value = &*field, .key = field.key()});
        return true;
    }

    void EnterItem(std::size_t index) override { _path.push_back({.value = &Value()[index], .index = index}); }
    void Leave() override { _path.pop_back(); }

    void BeginObject() override {
        Expect(Value().is_object(), "an object");
        _path.back().firstKnownKey = _knownKeys.size();
    }

    void EndObject() override {
        const auto known = std::span(_knownKeys).subspan(_path.back().firstKnownKey);
        if (_format.refuseUnknownKeys && known.size() < Value().size())
            for (const std::string& key : Keys())
                if (std::ranges::find(known, key) == known.end())
                    Fail(fmt::format("unknown key {}", Quoted(key)));
        _knownKeys.resize(_path.back().firstKnownKey);
    }

    std::vector<std::string> Keys() const override {
        std::vector<std::string> keys;
        for (const auto& field : Value().items())
            keys.push_back(field.key());
        return keys;
    }

    std::size_t BeginList(std::size_t) override { return Expect(Value().is_array(), "a list").size(); }
    void EndList() override {}
    bool IsNull(bool) override { return Value().is_null(); }

    std::int64_t Integer(std::int64_t, std::int64_t min, std::int64_t max) override {
        const Json& number = Expect(Value().is_number_integer(), "a whole number");
        if (number.is_number_unsigned() ? std::cmp_greater(number.get<std::uint64_t>(), max)
                                        : number.get<std::int64_t>() < min)
            Fail(fmt::format("expected a whole number from {} to {}", min, max));
        return number.get<std::int64_t>();
    }

    int Choice(int value, std::span<const EnumEntry> choices) override {
        if (_format.enumsAsNumbers) {
            RecordVisitor::Visit(value);
            return value;
        }
        const auto choice = std::ranges::find(choices, Text(), &EnumEntry::name);
        if (choice == choices.end())
            Fail(fmt::format("unknown name {}", Quoted(Text())));
        return choice->value;
    }

    const Json& Value() const { return *_path.back().value; }
    const std::string& Text() const { return Expect(Value().is_string(), "a text").get_ref<const std::string&>(); }

    const Json& Expect(bool holds, std::string_view what) const {
        if (!holds)
            Fail(fmt::format("expected {}", what));
        return Value();
    }

    RecordFormat _format;
    std::vector<Step> _path;
    std::vector<std::string_view> _knownKeys;
};

Json Parse(std::string_view text) {
    try {
        return Json::parse(text);
    } catch (const Json::exception& error) {
        // The parser goes on to quote the text around the mistake, and that may be a secret.
        std::string_view message = error.what();
        for (const std::string_view quote : {"; last read: '", " parsing '"})
            message = message.substr(0, message.find(quote));
        throw RecordError(std::string(message.substr(message.find("] ") + 2)));
    }
}

} // namespace

void ReadJson(std::string_view text, RecordFormat format, const RecordWalk& walk) {
    const Json root = Parse(text);
    RecordReader reader(root, format);
    walk(reader);
}

void ReadJsonFile(const std::filesystem::path& folder, const std::string& name, const RecordWalk& walk) {
    const std::filesystem::path path = folder / name;
    const auto tooLarge = [&] {
        return RecordError(fmt::format("{}: is larger than {} bytes, too large to be read", name, LargestFile));
    };
    // Opening a named pipe would wait for a writer, and a folder reads as nothing.
    if (std::error_code error; std::filesystem::exists(path, error)) {
        if (!std::filesystem::is_regular_file(path, error))
            throw RecordError(name + ": is not a regular file");
        if (std::filesystem::file_size(path, error) > LargestFile && !error)
            throw tooLarge();
    }
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw RecordError(name + ": cannot open the file");
    // A file that grows while it is read is cut off one byte past the largest.
    std::string text(LargestFile + 1, '\0');
    text.resize(file.read(text.data(), static_cast<std::streamsize>(text.size())).gcount());
    if (text.size() > LargestFile)
        throw tooLarge();
    // The parser would take a zero byte for the end of the text, and leave unread whatever follows it.
    if (text.find('\0') != std::string::npos)
        throw RecordError(name + ": holds a zero byte, which no JSON text may");
    try {
        ReadJson(text, AuthoredFormat, walk);
    } catch (const RecordError& error) {
        throw RecordError(fmt::format("{}: {}", name, error.what()));
    }
}
