#pragma once

// Reads and writes records, and anything else that a `RecordVisitor` can walk, as JSON text.

#include "engine/base/RecordVisitor.h"

#include <filesystem>
#include <functional>
#include <stdexcept>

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

using RecordWalk = std::function<void(RecordVisitor&)>;

void ReadJson(std::string_view text, RecordFormat format, const RecordWalk& walk);
void ReadJsonFile(const std::filesystem::path& folder, const std::string& name, const RecordWalk& walk);
std::string WriteJson(RecordFormat format, const RecordWalk& walk);

/// A key that the text lacks leaves its field at the default. Throws `RecordError`; safe on any text.
template <class T>
T ReadRecord(std::string_view text, RecordFormat format = AuthoredFormat) {
    T value{};
    ReadJson(text, format, [&](RecordVisitor& reader) { reader.Visit(value); });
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
