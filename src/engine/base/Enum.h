#pragma once

// The names of an enumeration's values, taken from the compiler so that no list has to repeat them.
// Works for every `enum class` whose values lie within its `BoundsOf`.

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

template <class T>
concept Enumeration = std::is_enum_v<T>;

struct EnumBounds {
    int lowest = 0;
    int highest = 63;
};

/// The numbers searched for names. Specialise it beside an enumeration that has others.
template <Enumeration E>
inline constexpr EnumBounds BoundsOf;

struct EnumEntry {
    int value = 0;
    std::string_view name;
};

/// Empty for a number that is not one of the enumeration's values.
template <auto Value>
constexpr std::string_view EnumValueName() {
    // The signature holds "Value = Type::Name", or "Value = (Type)7" for a number without a name.
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_prefix(text.find("Value = "));
    text = text.substr(0, text.find_first_of(";]"));
    text.remove_prefix(text.find_last_of(":) ") + 1);
    return text.find_first_of("-0123456789") == 0 ? std::string_view() : text;
}

template <Enumeration E, int... Offsets>
constexpr auto MakeEnumTable(std::integer_sequence<int, Offsets...>) {
    constexpr int Lowest = BoundsOf<E>.lowest;
    constexpr EnumEntry Candidates[] = {{Lowest + Offsets, EnumValueName<static_cast<E>(Lowest + Offsets)>()}...};
    constexpr auto IsNamed = [](const EnumEntry& entry) { return !entry.name.empty(); };
    std::array<EnumEntry, std::ranges::count_if(Candidates, IsNamed)> table;
    std::ranges::copy_if(Candidates, table.begin(), IsNamed);
    return table;
}

/// Every value with its name, in ascending order.
template <Enumeration E>
inline constexpr auto
    EnumTable = MakeEnumTable<E>(std::make_integer_sequence<int, BoundsOf<E>.highest - BoundsOf<E>.lowest + 1>());

/// Empty for a number that is not one of the enumeration's values.
template <Enumeration E>
std::string_view ToString(E value) {
    const auto entry = std::ranges::find(EnumTable<E>, static_cast<int>(value), &EnumEntry::value);
    return entry == EnumTable<E>.end() ? std::string_view() : entry->name;
}

template <Enumeration E>
bool IsDefined(E value) {
    return !ToString(value).empty();
}

/// The value with exactly this name.
template <Enumeration E>
std::optional<E> ParseEnum(std::string_view name) {
    const auto entry = std::ranges::find(EnumTable<E>, name, &EnumEntry::name);
    return entry == EnumTable<E>.end() ? std::nullopt : std::optional(static_cast<E>(entry->value));
}

/// In ascending order.
template <Enumeration E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const EnumEntry& entry : EnumTable<E>)
        values.push_back(static_cast<E>(entry.value));
    return values;
}
