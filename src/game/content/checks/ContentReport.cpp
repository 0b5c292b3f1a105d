/*
 * Builds the path of a record as text and turns each unmet demand on it into one line of the
 * report. A `ContentPlace` is never changed: `Field` and `Item` return a longer one that writes to
 * the same report. Nothing throws on a bad value until `ThrowIfAny` is called.
 */
#include "game/content/checks/ContentReport.h"

#include <fmt/format.h>

#include <cmath>
#include <span>

ContentPlace ContentReport::In(std::string_view file) {
    return {*this, fmt::format("{}:", file)};
}

std::string ContentReport::Summary() const {
    constexpr std::size_t MostLines = 20;
    const std::size_t shown = std::min(_problems.size(), MostLines);
    // With 25 problems this joins the first 20, and the line "and 5 more" follows. With none the
    // summary is empty.
    std::string summary = fmt::to_string(fmt::join(std::span(_problems).first(shown), "\n"));
    if (shown < _problems.size())
        summary += fmt::format("\nand {} more", _problems.size() - shown);
    return summary;
}

void ContentReport::ThrowIfAny() const {
    if (!_problems.empty())
        throw ContentError(Summary());
}

ContentPlace ContentPlace::Field(std::string_view name) const {
    // The path grows from "file:" to "file: stages[2]" and then "file: stages[2].cost": a space
    // follows the colon of the file, a dot anything else.
    return {*_report, fmt::format("{}{}{}", _path, _path.ends_with(':') ? ' ' : '.', name)};
}

ContentPlace ContentPlace::Item(std::string_view list, std::size_t index) const {
    return Field(fmt::format("{}[{}]", list, index));
}

void ContentPlace::Report(std::string_view field, std::string_view problem) const {
    const std::string path = field.empty() ? _path : Field(field)._path;
    // At the top of a file the path already ends with a colon, so no second one is added.
    _report->_problems.push_back(fmt::format("{}{} {}", path, path.ends_with(':') ? "" : ":", problem));
}

bool ContentPlace::Require(bool holds, std::string_view field, std::string_view problem) const {
    if (!holds)
        Report(field, problem);
    return holds;
}

bool ContentPlace::Positive(std::string_view field, double value) const {
    return Require(std::isfinite(value) && value > 0, field, "must be a number above 0");
}

bool ContentPlace::NotNegative(std::string_view field, double value) const {
    // The finite test is there for infinity, which would pass the comparison.
    return Require(std::isfinite(value) && value >= 0, field, "must be a number from 0 up");
}

bool ContentPlace::Within(std::string_view field, double value, double lowest, double highest) const {
    // NaN fails both comparisons and so is reported.
    const bool holds = value >= lowest && value <= highest;
    if (!holds)
        Report(field, fmt::format("must be from {:g} to {:g}", lowest, highest));
    return holds;
}

bool ContentPlace::Equal(std::string_view field, int value, int expected) const {
    if (value != expected)
        Report(field, fmt::format("must be {}", expected));
    return value == expected;
}

bool ContentPlace::Length(std::string_view list, std::size_t length, std::size_t expected) const {
    if (length != expected)
        Report(list, fmt::format("must have {} entries", expected));
    return length == expected;
}
