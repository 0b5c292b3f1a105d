/*
 * Turns saves into texts that the game has to cope with. TextOfVersion works backwards from
 * today's save, undoing the changes of later versions from the newest to the oldest. Mutate then
 * damages a text, either as raw characters or as parsed JSON, where Collect gathers the values of
 * a kind, Pick chooses one, and the Damage functions alter it in place. All choices come from the
 * caller's Random, so the number and order of draws decide the result for a seed.
 */
#include "tests/scenarios/endurance/SaveMutator.h"

#include "engine/base/Record.h"
#include "tools/playtest/SaveEdits.h"

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::json;

// These are parsed as JSON when used, so each entry has to be valid JSON text by itself.
constexpr std::array WrongTypes{"null", "true", "\"7\"", "1.5", "1e300", "[]", "[[1]]", "[null]", "{}", "3"};
/// Around the ends of the lists, of the calendar and of the integer types.
constexpr std::array<std::int64_t, 20> Numbers{-1,
                                               0,
                                               1,
                                               2,
                                               3,
                                               5,
                                               6,
                                               7,
                                               9,
                                               23,
                                               24,
                                               100,
                                               5000,
                                               1'000'000'000,
                                               INT_MAX - 1,
                                               INT_MAX,
                                               INT_MIN,
                                               UINT_MAX,
                                               253'402'300'799,
                                               INT64_MAX};

// A list that is already short enough stays as it is; nothing is filled up.
void Shorten(Json& list, std::size_t length) {
    if (list.size() > length)
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(length), list.end());
}

// Gathers pointers into the tree itself, parents before their parts. They hold only until the tree
// is changed, so one is picked and used before the next search.
template <class Predicate>
void Collect(Json& value, int depth, Predicate fits, std::vector<Json*>& found) {
    if (fits(value))
        found.push_back(&value);
    // A depth of 1 reaches the root and its direct members, and INT_MAX in effect the whole tree.
    if (value.is_structured() && depth > 0)
        for (Json& part : value)
            Collect(part, depth - 1, fits, found);
}

/// One of the values that fit, or else the root. The lists' many fields would crowd out the save's own, so half of the
/// picks stay at the top.
template <class Predicate>
Json& Pick(Json& root, Random& random, Predicate fits) {
    std::vector<Json*> found;
    Collect(root, random.Value() < 0.5f ? 1 : INT_MAX, fits, found);
    return found.empty() ? root : *random.Pick(found);
}

// The container must not be empty. With three parts the offset is 0, 1 or 2, so the result is
// never the end.
Json::iterator AnyPart(Json& whole, Random& random) {
    return std::next(whole.begin(), random.Range(0, static_cast<int>(whole.size())));
}

// Needs a list with at least one element: three of the four cases pick one.
void DamageList(Json& list, Random& random) {
    switch (random.Range(0, 4)) {
    case 0: list.clear(); break;
    case 1: list.erase(AnyPart(list, random)); break;
    // The chosen element is copied before the insertion, because it lies in the very list that
    // grows. Between 1 and 39 copies are added.
    case 2: list.insert(list.end(), random.Range(1, 40), Json(*AnyPart(list, random))); break;
    default: list.front().swap(*AnyPart(list, random));
    }
}

/// Leaves the save readable, unless a number is too large for its field.
void DamageValue(Json& save, Random& random) {
    // Out of 100 rolls, 50 change a number, 20 flip a flag, 15 damage a list and 15 remove a
    // field.
    const int roll = random.Range(0, 100);
    if (roll < 50) {
        Json& number = Pick(save, random, std::mem_fn(&Json::is_number));
        const std::int64_t value = random.Pick(Numbers);
        // One that does not fit its field only falls back to the default; the limits of the field try the repair
        // harder.
        number = random.Value() < 0.1f ? value : std::min<std::int64_t>(value, INT_MAX);
    } else if (roll < 70) {
        Json& flag = Pick(save, random, std::mem_fn(&Json::is_boolean));
        flag = flag != true;
    } else if (roll < 85) {
        // When no filled list is left, Pick returns the root, which is an object; the check then
        // leaves the save alone.
        if (Json& list = Pick(save, random, [](const Json& value) { return value.is_array() && !value.empty(); });
            list.is_array())
            DamageList(list, random);
    } else {
        const auto isRecord = [](const Json& value) { return value.is_object() && !value.empty(); };
        // Rolls 85 to 92 remove one of the save's own fields, 93 to 99 one from any record that
        // has fields.
        Json& record = roll < 93 ? save : Pick(save, random, isRecord);
        record.erase(AnyPart(record, random));
    }
}

} // namespace

std::string TextOfVersion(const SaveData& save, int version) {
    Json json = Json::parse(TextOf(save));
    json["version"] = version;
    // Merges the fourth timeline into the third place: stage 20 of timeline 3 becomes stage 14 of
    // timeline 2. This has to come before the list is cut to three below, which would drop the
    // entry being copied.
    if (version < 7 && save.currentTimeLineId > 2) {
        json["currentTimeLineId"] = 2;
        json["globalStage"] = save.globalStage - 6;
        json["timeLinesData"][2] = json["timeLinesData"][3];
        json["timeLinesData"][2]["timeLineId"] = 2;
    }
    // Version 0 keeps five skills, versions 1 to 5 keep eight.
    if (version < 6)
        Shorten(json["skillsData"], version < 1 ? 5 : 8);
    if (version < 5)
        Shorten(json["timeLinesData"], 3);
    if (version < 4)
        for (const char* list : {"bottomMainButtonsData", "bottomSubButtonsData"})
            json.erase(list);
    if (version < 3)
        for (const char* list : {"cardsData", "cardSlotsData"})
            json.erase(list);
    if (version < 1) {
        // The id is at most 2 by now, so it fits the shortened list. The copy must be made before
        // the loop below erases the list and the id.
        json["currentTimeLine"] = json["timeLinesData"][json["currentTimeLineId"].get<int>()];
        json["currentTimeLine"]["timeLineId"] = 0;
        for (const char* field : {"timeLinesData", "currentTimeLineId", "globalStage"})
            json.erase(field);
    }
    return json.dump();
}

std::string Mutate(std::string text, Random& random) {
    const int roll = random.Range(0, 100);
    // An index into the text, which therefore must not be empty.
    const int place = random.Range(0, static_cast<int>(text.size()));
    // Rolls 0 to 5 cut the text short, and roll 0 leaves nothing of it.
    if (roll < 6)
        return text.substr(0, roll == 0 ? 0 : place);
    // Rolls 6 to 9 replace one byte, which may or may not break the JSON.
    if (roll < 10) {
        text[place] = static_cast<char>(random.Range(0, 256));
        return text;
    }

    // From here on the text must be valid JSON. Rolls 10 to 19 put a value of another type in one
    // place; the rest do 1, 2, 4, 8, 16 or 32 separate damages.
    Json save = Json::parse(text);
    if (roll < 20)
        Pick(save, random, [](const Json&) { return true; }) = Json::parse(random.Pick(WrongTypes));
    else
        for (int count = 1 << random.Range(0, 6); count > 0; --count)
            DamageValue(save, random);
    return save.dump();
}
