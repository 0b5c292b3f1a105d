#pragma once

#include "engine/base/Enum.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

class ContentPlace;

struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Collects the mistakes that checks find in authored files, so that an author sees them all at once.
class ContentReport {
public:
    /// The top of a file. The place must not outlive the report.
    ContentPlace In(std::string_view file);

    /// Each reads "file: field: problem".
    const std::vector<std::string>& Problems() const { return _problems; }
    /// The first problems, one to a line.
    std::string Summary() const;
    /// Throws `ContentError`.
    void ThrowIfAny() const;

private:
    friend class ContentPlace;

    std::vector<std::string> _problems;
};

/// A record in a file, for stating what must hold of its fields. Each demand answers whether it is met.
class ContentPlace {
public:
    ContentPlace Field(std::string_view name) const;
    /// The list has no name when it is the whole file.
    ContentPlace Item(std::string_view list, std::size_t index) const;

    /// Calls `check(place, item, index)` for every item of a list.
    template <class List, class Check>
    void Each(std::string_view name, const List& list, Check check) const {
        for (std::size_t index = 0; index < list.size(); ++index)
            check(Item(name, index), list[index], static_cast<int>(index));
    }

    /// Every value of the enumeration is the key of exactly one item; only `optional` may have none.
    template <class Item, Enumeration E>
    void EachOnce(std::string_view name, const std::vector<Item>& list, E Item::*key,
                  std::optional<std::type_identity_t<E>> optional = {}) const {
        for (const E value : EnumValues<E>())
            if (const auto count = std::ranges::count(list, value, key); count > 1 || (count == 0 && value != optional))
                Report(name, "must list " + std::string(ToString(value)) + " once");
    }

    /// An empty `field` means the place itself.
    void Report(std::string_view field, std::string_view problem) const;
    bool Require(bool holds, std::string_view field, std::string_view problem) const;
    /// These two also refuse what is not finite.
    bool Positive(std::string_view field, double value) const;
    bool NotNegative(std::string_view field, double value) const;
    /// Both ends are included.
    bool Within(std::string_view field, double value, double lowest, double highest) const;
    bool Equal(std::string_view field, int value, int expected) const;
    bool Length(std::string_view list, std::size_t length, std::size_t expected) const;
    bool NotEmpty(std::string_view field, const auto& value) const {
        return Require(!value.empty(), field, "is empty");
    }

private:
    friend class ContentReport;

    ContentPlace(ContentReport& report, std::string path) : _report(&report), _path(std::move(path)) {}

    ContentReport* _report;
    /// "file:" at the top, else "file: list[2].field".
    std::string _path;
};
