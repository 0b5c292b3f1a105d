/*
 * Reads a script line piece by piece from the left. The constructor cuts off the comment and the
 * outer spaces; after that each read goes through Take, which copies a piece off the front and
 * trims the rest. What is left is a view into the caller's text, which has to outlive the object.
 */
#include "tools/playtest/Arguments.h"

#include <fmt/format.h>

#include <charconv>

namespace {

constexpr std::string_view Spaces = " \t\r";
/// Far beyond any use, and small enough for every type that a number ends up in.
constexpr double LargestNumber = 1e9;

std::string_view Trim(std::string_view text) {
    // Blank text gives npos here, which the minimum turns into the whole length. Below, npos + 1
    // wraps to 0 and leaves an empty view.
    text.remove_prefix(std::min(text.find_first_not_of(Spaces), text.size()));
    return text.substr(0, text.find_last_not_of(Spaces) + 1);
}

} // namespace

Arguments::Arguments(std::string_view line) {
    std::size_t comment = line.find('#');
    // A `#` inside a word is kept, so `a.svg#b #c` becomes `a.svg#b`.
    while (comment != line.npos && comment > 0 && Spaces.find(line[comment - 1]) == Spaces.npos)
        comment = line.find('#', comment + 1);
    _rest = Trim(line.substr(0, comment));
}

std::string Arguments::Take(std::size_t length) {
    if (IsEmpty())
        throw std::runtime_error("An argument is missing");
    std::string taken(_rest.substr(0, length));
    _rest = Trim(_rest.substr(taken.size()));
    return taken;
}

std::string Arguments::Word() {
    // On the last word this is npos, and Take then takes all that is left.
    return Take(_rest.find_first_of(Spaces));
}

std::string Arguments::Rest() {
    return Take(_rest.size());
}

double Arguments::Number() {
    const std::string word = Word();
    double number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // The end must be the string's terminator, which refuses `12px`. The negated comparison also
    // refuses NaN.
    if (error != std::errc() || *end != '\0' || !(std::abs(number) <= LargestNumber))
        throw std::runtime_error(fmt::format("{} is not a number", word));
    return number;
}

double Arguments::Seconds() {
    const double seconds = Number();
    if (seconds < 0)
        throw std::runtime_error("A time cannot be negative");
    return seconds;
}

Vec2 Arguments::Point() {
    // Read in a statement of its own, because C++ does not fix the order in which function
    // arguments are evaluated.
    const double x = Number();
    return Vec2(x, Number());
}
