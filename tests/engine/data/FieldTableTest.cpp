/*
 * Checks the field tables through which behaviours are written to JSON, read back, copied and
 * dumped as text. ENG_REGISTER ties each class to its base and lists its fields by name; the
 * functions under test then work from that list, taking inherited fields first. Small behaviours
 * declared here supply the cases, among them one whose field type has only the JSON library's own
 * conversion functions.
 */
#include <gtest/gtest.h>

#include "engine/data/Events.h"
#include "engine/data/FieldTable.h"
#include "engine/data/JsonRecord.h"
#include "engine/testing/TestWorld.h"

namespace {
using namespace eng;

class Mover : public Behaviour {
    ENG_BEHAVIOUR(Mover)
  public:
    float speed = 1;
    Vec3 direction{1, 0, 0};
};
// The second argument names the registered base, with void for none. Only fields listed here are
// known by name, so a new member must be added to the list to be stored.
ENG_REGISTER(Mover, void, [](TypeBuilder<Mover>& t) {
    t.Field("speed", &Mover::speed).Field("direction", &Mover::direction);
})

class Jumper : public Mover {
    ENG_BEHAVIOUR(Jumper)
  public:
    std::vector<float> heights{1.5f};
    Color trail = Color::White();
    EventList onLand;
};
// Naming Mover as the base brings in speed and direction, which therefore are not listed again.
ENG_REGISTER(Jumper, Mover, [](TypeBuilder<Jumper>& t) {
    t.Field("heights", &Jumper::heights).Field("trail", &Jumper::trail).Field("onLand", &Jumper::onLand);
})

TEST(FieldTable, WritesBaseFieldsFirstInDeclarationOrder) {
    Jumper j;
    j.speed = 0.1f;
    Json out;
    WriteFields(j, out);
    // The base's speed and direction come first. The float 0.1f is written in its short form, not
    // as 0.10000000149.
    EXPECT_EQ(DumpJsonText(out), R"({"speed":0.1,"direction":{"x":1.0,"y":0.0,"z":0.0},"heights":[1.5],)"
                                 R"("trail":{"r":1.0,"g":1.0,"b":1.0,"a":1.0},"onLand":[]})");
}

TEST(FieldTable, ReadsWhatIsNamedAndReportsTheRest) {
    Jumper j;
    JsonReader reader("jumper");
    ReadFields(j, ParseJsonText(R"({"speed":4,"heights":[2,3],"bounce":1,"trail":"#FF0000"})", "x").value(),
               reader);
    EXPECT_EQ(j.speed, 4);
    EXPECT_EQ(j.heights, (std::vector<float>{2, 3}));
    // A colour can be read from a hex string, although it is written as an object with four parts.
    EXPECT_EQ(j.trail, Color::Red());
    // Direction was not in the text, so it keeps its default.
    EXPECT_EQ(j.direction, Vec3(1, 0, 0));
    ASSERT_EQ(reader.Problems().size(), 1u);
    EXPECT_EQ(reader.Problems()[0], "jumper: bounce: no field of that name on Jumper");
}

TEST(FieldTable, CopiesAndDumps) {
    Jumper a, b;
    a.speed = 9;
    a.heights = {1, 2, 3};
    a.onLand.bindings.push_back({"Target", "Land", 2});
    EXPECT_TRUE(CopyFields(a, b));
    EXPECT_EQ(b.speed, 9);
    EXPECT_EQ(b.heights, a.heights);
    EXPECT_EQ(b.onLand.bindings, a.onLand.bindings);
    // Changing the copy's list must leave the source at three entries, which shows that the two
    // share no storage.
    b.heights.push_back(4);
    EXPECT_EQ(a.heights.size(), 3u);
    Mover m;
    // Copying is refused between different types, even from a class to its own base.
    EXPECT_FALSE(CopyFields(a, m));
    std::string dump = DumpBehaviour(a);
    // Searching backwards from position 0 can only match at the start, so this tests how the dump
    // begins.
    EXPECT_EQ(dump.rfind("Jumper {", 0), 0u) << dump;
    EXPECT_NE(dump.find("\"speed\": 9.0"), std::string::npos) << dump;
}

}  // namespace

namespace legacy {
// A value type that only knows nlohmann's own conversions still works as a field.
struct Tint {
    int level = 0;
};
// The JSON library finds this pair of functions through the namespace of Tint, so they have to
// stay beside the type.
void to_json(eng::Json& j, const Tint& t) {
    j = eng::Json{{"level", t.level}};
}
void from_json(const eng::Json& j, Tint& t) {
    // at() throws when the member is absent, which the reader has to turn into a reported problem.
    t.level = j.at("level").get<int>();
}
}  // namespace legacy

namespace {
class Painter : public eng::Behaviour {
    ENG_BEHAVIOUR(Painter)
  public:
    legacy::Tint tint;
};
ENG_REGISTER(Painter, void, [](eng::TypeBuilder<Painter>& t) { t.Field("tint", &Painter::tint); })

TEST(FieldTable, TypesWithOnlyNlohmannConversionsStillWork) {
    Painter p;
    eng::JsonReader reader("painter");
    eng::ReadFields(p, eng::ParseJsonText(R"({"tint":{"level":4}})", "x").value(), reader);
    EXPECT_EQ(p.tint.level, 4);
    eng::ReadFields(p, eng::ParseJsonText(R"({"tint":{"shade":1}})", "x").value(), reader);
    // The second text has no "level", so the conversion throws before it assigns anything and the
    // 4 from the first read stays.
    EXPECT_EQ(p.tint.level, 4);
    ASSERT_EQ(reader.Problems().size(), 1u);
    EXPECT_NE(reader.Problems()[0].find("painter: tint: "), std::string::npos) << reader.Problems()[0];
    eng::Json out;
    eng::WriteFields(p, out);
    EXPECT_EQ(eng::DumpJsonText(out), R"({"tint":{"level":4}})");
}
}  // namespace
