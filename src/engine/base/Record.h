#pragma once

// Reads and writes records, and anything else that a `RecordVisitor` can walk, as JSON text.

#include "engine/base/RecordVisitor.h"

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

/// Names the place and the problem: "units.json: characters[3].health: expected a number".
struct RecordError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct RecordFormat {
    /// A number is read as it stands, even if the enumeration has no such value.
    bool enumsAsNumbers = false;
    bool refuseUnknownKeys = false;
};

/// Written by hand: enumerations by name, and a misspelt key is an error.
inline constexpr RecordFormat AuthoredFormat{.refuseUnknownKeys = true};
/// Written by a program, perhaps by another version of it.
inline constexpr RecordFormat StoredFormat{.enumsAsNumbers = true};

/// A value that a tolerant reading could not take as it stands.
struct OddValue {
    /// As in an error: "skillsData[2].blockTime".
    std::string place;
    /// "expected a whole number"
    std::string problem;
    /// False for a fraction where a whole number belongs, which gives its whole part.
    bool keepsDefault = true;
};

using RecordWalk = std::function<void(RecordVisitor&)>;

/// Tolerant when given `oddValues` to note in.
void ReadJson(std::string_view text, RecordFormat format, const RecordWalk& walk,
              std::vector<OddValue>* oddValues = nullptr);
void ReadJsonFile(const std::filesystem::path& folder, const std::string& name, const RecordWalk& walk);
std::string WriteJson(RecordFormat format, const RecordWalk& walk);

/// A key that the text lacks leaves its field at the default. Throws `RecordError`; safe on any text.
template <class T>
T ReadRecord(std::string_view text, RecordFormat format = AuthoredFormat) {
    T value{};
    ReadJson(text, format, [&](RecordVisitor& reader) { reader.Visit(value); });
    return value;
}

/// Takes what it can of a text that may have been damaged: a value of the wrong kind or out of range keeps its default
/// and a fraction where a whole number belongs gives its whole part, and each is noted in `oddValues`. Throws
/// `RecordError` only for a text that is not JSON or not an object.
template <class T>
T ReadRecord(std::string_view text, RecordFormat format, std::vector<OddValue>& oddValues) {
    T value{};
    ReadJson(
        text, format, [&](RecordVisitor& reader) { reader.Visit(value); }, &oddValues);
    return value;
}

/// Reads an authored file. An error begins with `name`, the file's path from `folder`.
template <class T>
T ReadRecordFile(const std::filesystem::path& folder, const std::string& name) {
    T value{};
    ReadJsonFile(folder, name, [&](RecordVisitor& reader) { reader.Visit(value); });
    return value;
}

/// One line without blanks, the keys in the order of `Fields`. A float that is not finite is written as null.
template <class T>
std::string WriteRecord(const T& value, RecordFormat format = AuthoredFormat) {
    // `Fields` serves both directions and so cannot be const; the writer changes nothing.
    return WriteJson(format, [&](RecordVisitor& writer) { writer.Visit(const_cast<T&>(value)); });
}
