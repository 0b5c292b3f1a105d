/*
 * Builds compact JSON in one growing string as a walk passes over a value. `WriteJson` lends the
 * writer to the walk, whose callbacks append braces, keys and values in the order they arrive,
 * then takes the finished text. Commas depend on what is already written or on an item's index, so
 * the calls must come in nesting order.
 */
#include "engine/base/Record.h"

#include <fmt/format.h>

namespace {

class RecordWriter final : public RecordVisitor {
public:
    explicit RecordWriter(RecordFormat format) : _format(format) {}

    std::string TakeText() { return std::move(_text); }

    void Visit(bool& value) override { _text += value ? "true" : "false"; }
    // JSON has no infinity or NaN, so such a number becomes null.
    void Visit(float& value) override { _text += std::isfinite(value) ? fmt::to_string(value) : "null"; }
    void Visit(double& value) override { _text += std::isfinite(value) ? fmt::to_string(value) : "null"; }
    void Visit(std::string& value) override { Quote(value); }

    void Visit(Color& value) override {
        // Clamping keeps a channel within two hex digits: 0.2 becomes 51, written as 33. Alpha is
        // written even when opaque.
        const glm::ivec4 bytes = glm::round(glm::clamp(value, 0.0f, 1.0f) * 255.0f);
        Quote(fmt::format("#{:02x}{:02x}{:02x}{:02x}", bytes.r, bytes.g, bytes.b, bytes.a));
    }

    [[noreturn]] void Fail(std::string_view problem) const override { throw RecordError(std::string(problem)); }

private:
    bool IsReading() const override { return false; }

    bool EnterField(std::string_view key, bool) override {
        // Text ends in an opening brace only before an object's first field, since a string value
        // ends in its quote. `BeginObject` must have run, as `back` needs a character.
        if (_text.back() != '{')
            _text += ',';
        Quote(key);
        _text += ':';
        return true;
    }

    void EnterItem(std::size_t index) override {
        if (index > 0)
            _text += ',';
    }

    void Leave() override {}
    void BeginObject() override { _text += '{'; }
    void EndObject() override { _text += '}'; }
    void EndList() override { _text += ']'; }
    // With no keys to add, visiting a map leaves its entries as they are.
    std::vector<std::string> Keys() const override { return {}; }

    std::size_t BeginList(std::size_t size) override {
        _text += '[';
        return size;
    }

    bool IsNull(bool null) override {
        // True ends the visit of an optional here; on false nothing is written, as the value
        // itself follows.
        if (null)
            _text += "null";
        return null;
    }

    std::int64_t Integer(std::int64_t value, std::int64_t, std::int64_t) override {
        _text += fmt::to_string(value);
        return value;
    }

    int Choice(int value, std::span<const EnumEntry> choices) override {
        const auto choice = std::ranges::find(choices, value, &EnumEntry::value);
        // A value without a name is still written, as its number.
        if (_format.enumsAsNumbers || choice == choices.end())
            _text += fmt::to_string(value);
        else
            Quote(choice->name);
        return value;
    }

    void Quote(std::string_view text) {
        _text += '"';
        for (const char character : text) {
            // The cast below keeps UTF-8 bytes, negative where char is signed, from passing as
            // control characters.
            if (character == '"' || character == '\\')
                _text += {'\\', character};
            else if (static_cast<unsigned char>(character) < ' ')
                _text += fmt::format("\\u{:04x}", static_cast<int>(character));
            else
                _text += character;
        }
        _text += '"';
    }

    RecordFormat _format;
    std::string _text;
};

} // namespace

std::string WriteJson(RecordFormat format, const RecordWalk& walk) {
    RecordWriter writer(format);
    walk(writer);
    return writer.TakeText();
}
