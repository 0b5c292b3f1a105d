/*
 * Checks records, types that hand their members to a visitor under a key each, as they are read
 * from JSON and written back. The plain reading is strict and its errors name the place of the
 * fault. The stored format uses numbers for enumerators and puts up with missing or additional
 * keys. Given a list for odd values as well, a reading goes on past what does not fit and notes it
 * there.
 */
#include "engine/base/Record.h"

#include <gmock/gmock.h>

namespace {

// The gap leaves 4 without a name, which a test below uses as an undefined value.
enum class Fruit { Apple, Pear = 5 };

struct Basket {
    Fruit fruit = Fruit::Apple;
    // Not zero, so that a kept default can be told from a number read as 0.
    std::uint32_t count = 3;

    // Reading and writing both go through this one method, so the order of the calls is the order
    // of the keys in the text.
    void Fields(RecordVisitor& field) {
        field("fruit", fruit);
        field("count", count);
    }
};

struct Stall {
    std::string name;
    bool open = false;
    float price = 0;
    Vec2 place{0};
    Color awning = White;
    // Empty until a number is read, and then written as null.
    std::optional<std::int64_t> since;
    std::vector<Basket> baskets;
    std::map<std::string, int> debts;

    void Fields(RecordVisitor& field) {
        field("name", name);
        field("open", open);
        field("price", price);
        field("place", place);
        field("awning", awning);
        field("since", since);
        field("baskets", baskets);
        field("debts", debts);
    }
};

TEST(Record, EveryKindOfFieldSurvivesInItsOrder) {
    // Written just as the writer would, without spaces and with the alpha in the colour, since the
    // result is compared letter by letter. The number for "since" needs more than 32 bits.
    const std::string text = R"({"name":"\"Zoë\"\u000a","open":true,"price":0.1,"place":[1,-2.5],"awning":"#3d9bff80",)"
                             R"("since":-9000000000,"baskets":[{"fruit":"Pear","count":7}],"debts":{"a":1,"b":2}})";
    EXPECT_EQ(WriteRecord(ReadRecord<Stall>(text)), text);
}

TEST(Record, StoredTextsUseNumbersAndMayLackOrAddKeys) {
    const auto basket = ReadRecord<Basket>(R"({"fruit":5,"colour":[]})", StoredFormat);
    EXPECT_EQ(WriteRecord(basket, StoredFormat), R"({"fruit":5,"count":3})");
    // An unknown number is kept as it is and not refused, so whoever reads stored records has to
    // ask whether it is defined.
    EXPECT_FALSE(IsDefined(ReadRecord<Basket>(R"({"fruit":4})", StoredFormat).fruit));
}

TEST(Record, ErrorsNameThePlace) {
    // Nested so deeply that a reader calling itself for each level could run out of stack.
    const std::string deep = std::string(200'000, '[') + std::string(200'000, ']');
    // 4294967296 is one more than 32 bits hold, and 1e39 lies beyond the largest float, about
    // 3.4e38. Keys taken from the text appear escaped, so they cannot start a new line in a log.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"baskets":[{},{"count":-1}]})", "baskets[1].count: expected a whole number from 0"},
        {R"({"baskets":[{"count":4294967296}]})", "baskets[0].count: expected a whole number from 0"},
        {R"({"baskets":[{"fruit":"Plum"}]})", "baskets[0].fruit: unknown name \"Plum\""},
        {R"({"baskets":[{"cuont":1}]})", "baskets[0]: unknown key \"cuont\""},
        {R"({"baskets":[{"c\u001b[2J\nuont":1}]})", R"(baskets[0]: unknown key "c\u001b[2J\nuont")"},
        {R"({"debts":{"c\u001b[2J\n12:00:00.000 error: forged":"x"}})",
         R"(debts."c\u001b[2J\n12:00:00.000 error: forged": expected a whole number)"},
        {R"({"price":1e39})", "price: expected a smaller number"},
        {R"({"open":null})", "open: expected true or false"},
        {R"({"place":[1]})", "place: expected [x, y]"},
        {R"({"awning":"#12345g"})", "awning: expected #rrggbb"},
        {R"({"name":)" + deep + "}", "name: expected a text"},
        {deep, "expected an object"},
        {"{", "parse error at line 1"},
    };
    for (const auto& [text, message] : cases)
        EXPECT_THAT([&text = text] { ReadRecord<Stall>(text); },
                    testing::ThrowsMessage<RecordError>(testing::StartsWith(message)));
}

TEST(Record, ATolerantReadingPassesOverWhatDoesNotFitAndKeepsTheRest) {
    const std::string deep = std::string(200'000, '[') + std::string(200'000, ']');
    const std::string text = R"({"name":)" + deep +
                             R"(,"open":true,"price":"cheap","since":-2.9,"place":[1,2],)"
                             R"("baskets":[7,{"fruit":5,"count":-1},{"count":4.5},{"count":1e300}],)"
                             R"("debts":{"a":null,"b":2}})";
    std::vector<OddValue> odd;
    // A fraction is cut towards zero, -2.9 to -2 and 4.5 to 4. Other misfits leave the default,
    // and an element that is no object still takes its place in the list, so the indices after it
    // hold.
    const Stall stall = ReadRecord<Stall>(text, StoredFormat, odd);
    EXPECT_EQ(WriteRecord(stall, StoredFormat),
              R"({"name":"","open":true,"price":0,"place":[1,2],"awning":"#ffffffff","since":-2,)"
              R"("baskets":[{"fruit":0,"count":3},{"fruit":5,"count":3},{"fruit":0,"count":4},{"fruit":0,"count":3}],)"
              R"("debts":{"a":0,"b":2}})");
    // Only a cut fraction passes false, because there the record holds a value made from the text.
    const auto at = [](std::string place, std::string problem, bool keepsDefault = true) {
        return testing::AllOf(testing::Field(&OddValue::place, place), testing::Field(&OddValue::problem, problem),
                              testing::Field(&OddValue::keepsDefault, keepsDefault));
    };
    EXPECT_THAT(odd, testing::ElementsAre(at("name", "expected a text"), at("price", "expected a number"),
                                          at("since", "a fraction", false), at("baskets[0]", "expected an object"),
                                          at("baskets[1].count", "expected a whole number from 0 to 4294967295"),
                                          at("baskets[2].count", "a fraction", false),
                                          at("baskets[3].count", "expected a whole number"),
                                          at("debts.a", "expected a whole number")));

    // Tolerance ends at the whole: without an object at the top there is nothing to fill in.
    for (const char* notAnObject : {"[]", "null", "{", ""})
        EXPECT_THROW(ReadRecord<Stall>(notAnObject, StoredFormat, odd), RecordError);
}

TEST(Record, ATolerantReadingPassesOverANumberBeyondAnyRange) {
    std::vector<OddValue> odd;
    // 1e400 is too large even for a double, which ends near 1.8e308. The same digits inside the
    // quoted name are text and must come through untouched, escaped quotes included.
    const Stall stall = ReadRecord<Stall>(R"({"name":"1e400 \"2e400\"","open":true,"price":1e400,"since":-1E+999,)"
                                          R"("baskets":[{"count":12e999999},{"count":2}]})",
                                          StoredFormat, odd);
    EXPECT_EQ(WriteRecord(stall, StoredFormat),
              R"({"name":"1e400 \"2e400\"","open":true,"price":0,"place":[0,0],"awning":"#ffffffff","since":null,)"
              R"("baskets":[{"fruit":0,"count":3},{"fruit":0,"count":2}],"debts":{}})");
    EXPECT_THAT(odd, testing::ElementsAre(testing::Field(&OddValue::place, "price"),
                                          testing::Field(&OddValue::place, "since"),
                                          testing::Field(&OddValue::place, "baskets[0].count")));
}

} // namespace
