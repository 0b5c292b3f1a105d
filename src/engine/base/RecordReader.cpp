#include "engine/base/Quoted.h"
#include "engine/base/Record.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <array>
#include <charconv>
#include <cmath>
#include <fstream>

namespace {

using Json = nlohmann::json;

/// The largest file that is read. The game's data and settings stay far below it, and a larger file is refused before
/// it can take the memory.
constexpr std::size_t LargestFile = 1 << 20;

/// Descends only where a record has a field, and never copies or prints a value, so depth costs no stack.
class RecordReader final : public RecordVisitor {
public:
    RecordReader(const Json& root, RecordFormat format, std::vector<OddValue>* oddValues)
        : _format(format), _path{{&root}}, _oddValues(oddValues) {}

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
        std::string place = Place();
        if (IsTolerant())
            _failure = {.place = place, .problem = std::string(problem)};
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
        if (IsTolerant() && Value().is_number_float())
            if (const double whole = std::trunc(Value().get<double>());
                whole >= static_cast<double>(min) && whole < static_cast<double>(max) + 1) {
                _oddValues->push_back({.place = Place(), .problem = "a fraction", .keepsDefault = false});
                return static_cast<std::int64_t>(whole);
            }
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

    bool IsTolerant() const override { return _oddValues != nullptr; }

    bool TryVisit(const std::function<void()>& visit) override {
        const std::size_t depth = _path.size();
        const std::size_t knownKeys = _knownKeys.size();
        try {
            visit();
            return true;
        } catch (const RecordError&) {
            _path.resize(depth);
            _knownKeys.resize(knownKeys);
            _oddValues->push_back(std::move(_failure));
            return false;
        }
    }

    /// "baskets[1].count". A key of a map is the text's own, whatever it holds.
    std::string Place() const {
        std::string place;
        for (const Step& step : std::span(_path).subspan(1))
            place += step.key.empty() ? fmt::format("[{}]", step.index)
                                      : fmt::format("{}{}", place.empty() ? "" : ".", PlainOrQuoted(step.key));
        return place;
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
    std::vector<OddValue>* _oddValues;
    /// The latest failure, for a tolerant reader to note.
    mutable OddValue _failure;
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

/// The end of the text that begins at `start` with its opening quote.
std::size_t EndOfText(std::string_view json, std::size_t start) {
    for (std::size_t i = start + 1; i < json.size(); ++i)
        if (json[i] == '\\')
            ++i;
        else if (json[i] == '"')
            return i + 1;
    return json.size();
}

/// The parser refuses a number beyond the range of a double, and with it the whole text. Written as a text, such a
/// number costs only its own value.
std::string QuoteHugeNumbers(std::string_view json) {
    std::string quoted;
    quoted.reserve(json.size());
    for (std::size_t i = 0; i < json.size();) {
        std::size_t end = i + 1;
        bool isHuge = false;
        if (json[i] == '"') {
            end = EndOfText(json, i);
        } else if (json[i] == '-' || (json[i] >= '0' && json[i] <= '9')) {
            end = std::min(json.find_first_not_of("+-.0123456789eE", i), json.size());
            double number = 0;
            isHuge = std::from_chars(&json[i], json.data() + end, number).ec == std::errc::result_out_of_range;
        }
        const std::string_view part = json.substr(i, end - i);
        if (isHuge)
            quoted += fmt::format("\"{}\"", part);
        else
            quoted += part;
        i = end;
    }
    return quoted;
}

/// The stream's bytes up to its end, or its first `most`. A small file takes no more memory than its size.
std::string ReadUpTo(std::istream& stream, std::size_t most) {
    std::string text;
    std::array<char, 16 * 1024> chunk{};
    while (text.size() < most && stream) {
        stream.read(chunk.data(), static_cast<std::streamsize>(std::min(chunk.size(), most - text.size())));
        text.append(chunk.data(), static_cast<std::size_t>(stream.gcount()));
    }
    return text;
}

} // namespace

void ReadJson(std::string_view text, RecordFormat format, const RecordWalk& walk, std::vector<OddValue>* oddValues) {
    const Json root = oddValues ? Parse(QuoteHugeNumbers(text)) : Parse(text);
    RecordReader reader(root, format, oddValues);
    walk(reader);
}

void ReadJsonFile(const std::filesystem::path& folder, const std::string& name, const RecordWalk& walk) {
    const std::filesystem::path path = folder / name;
    const auto tooLarge = [&] {
        return RecordError(
            fmt::format("{}: is larger than {} bytes, too large to be read", PlainOrQuoted(name), LargestFile));
    };
    // Opening a named pipe would wait for a writer, and a folder reads as nothing.
    if (std::error_code error; std::filesystem::exists(path, error)) {
        if (!std::filesystem::is_regular_file(path, error))
            throw RecordError(PlainOrQuoted(name) + ": is not a regular file");
        if (std::filesystem::file_size(path, error) > LargestFile && !error)
            throw tooLarge();
    }
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw RecordError(PlainOrQuoted(name) + ": cannot open the file");
    // A file that grows while it is read is cut off one byte past the largest.
    const std::string text = ReadUpTo(file, LargestFile + 1);
    if (text.size() > LargestFile)
        throw tooLarge();
    // The parser would take a zero byte for the end of the text, and leave unread whatever follows it.
    if (text.find('\0') != std::string::npos)
        throw RecordError(PlainOrQuoted(name) + ": holds a zero byte, which no JSON text may");
    try {
        ReadJson(text, AuthoredFormat, walk);
    } catch (const RecordError& error) {
        throw RecordError(fmt::format("{}: {}", PlainOrQuoted(name), error.what()));
    }
}
