/*
 * Covers event calls: a binding names a target, a method and an optional argument as data, and an
 * event list runs its bindings and then the listeners added in code. A binding gets its starting
 * object from Bind, except when the target begins with a slash and is looked up in the scene. The
 * tests follow a call from its JSON form to its effect on a SampleCounter, and check that failed
 * calls return false and log a reason instead of stopping the program.
 */
#include <gtest/gtest.h>

#include "engine/data/Events.h"
#include "engine/data/JsonRecord.h"
#include "engine/testing/TestWorld.h"
#include "samples/engine/data/SampleContent.h"

namespace {
using namespace eng;
using namespace eng::samples;

TEST(EventList, BindingsRunFirstThenListenersInOrder) {
    TestWorld world;
    Object* o = world.Create("Counter");
    auto* counter = o->AddBehaviour<SampleCounter>();
    EventList list;
    list.bindings.push_back({"", "Add", 10});
    // An empty target means the bound object itself, so the call reaches the counter on it.
    list.bindings[0].Bind(o);
    std::vector<int> seen;
    int first = list.AddListener([&] { seen.push_back(counter->total); });
    int second = -1;
    // The lambda captures the variable by reference and reads it when it runs, after the
    // assignment here has stored the real id. It then removes itself while the list is being run,
    // which the list must tolerate.
    second = list.AddListener([&] {
        seen.push_back(-1);
        list.RemoveListener(second);
    });
    list.Invoke();
    list.Invoke();
    // In the first run the binding brings the total to 10 before the listeners see it, and -1
    // marks the second listener. In the second run only the first listener is left and sees 20.
    EXPECT_EQ(seen, (std::vector<int>{10, -1, 20}));
    list.RemoveListener(first);
    EXPECT_EQ(list.ListenerCount(), 0u);
    // Listeners and bindings are counted apart: no listeners remain, but the binding keeps the
    // list from being empty.
    EXPECT_FALSE(list.Empty());
}

TEST(EventBinding, GoneTargetsAndMissingMethodsAreLoggedNotFatal) {
    TestWorld world;
    Object* o = world.Create("Target");
    o->AddBehaviour<SampleCounter>();
    EventBinding b{"", "Add", 1};
    b.Bind(o);
    EXPECT_TRUE(b.Invoke());
    EventBinding missing{"", "Explode", {}};
    missing.Bind(o);
    Log::ClearRecent();
    EXPECT_FALSE(missing.Invoke());
    EXPECT_TRUE(Log::Contains("no behaviour on \"Target\" has a method \"Explode\""));
    world->DestroyImmediate(o);
    // This binding has already worked once, so it must notice that the object it found earlier has
    // since been destroyed.
    EXPECT_FALSE(b.Invoke());
    EXPECT_TRUE(Log::Contains("its target \"\" is gone"));
}

TEST(EventBinding, SceneLookupsResolveWhenFirstUsed) {
    TestWorld world;
    EventBinding b{"/Scoreboard", "AddStep", {}};
    EXPECT_TRUE(b.IsSceneLookup());
    // The first call fails because no Scoreboard exists yet. That failure must not stick: once the
    // object is created, the same binding finds it without any Bind.
    EXPECT_FALSE(b.Invoke());
    auto* counter = world.Create("Scoreboard")->AddBehaviour<SampleCounter>();
    EXPECT_TRUE(b.Invoke());
    EXPECT_EQ(counter->total, 1);
    EXPECT_TRUE(b.resolved);
}

TEST(EventBinding, JsonFormKeepsTheArgumentKind) {
    EventList list;
    JsonReader reader("calls");
    ReadJson(ParseJsonText(R"([{"target":"A/B","method":"M"},{"target":"","method":"M","arg":2},
        {"target":"","method":"M","arg":2.5},{"target":"","method":"M","arg":"x"},{"target":"","method":"M","arg":true},
        {"target":"","method":"M","extra":1},{"target":"x"}])",
                           "calls")
                 .value(),
             list, reader);
    // All seven entries are kept, even the one with an unknown member and the one without a
    // method; those two are reported by index.
    ASSERT_EQ(list.bindings.size(), 7u);
    EXPECT_EQ(list.bindings[0].target, "A/B");
    EXPECT_EQ(ArgKindOf(list.bindings[0].arg), ArgKind::None);
    EXPECT_EQ(list.bindings[1].arg, CallArg(2));
    // 2 and 2.5 must stay a whole number and a float, since the kind decides which methods accept
    // the argument.
    EXPECT_EQ(list.bindings[2].arg, CallArg(2.5f));
    EXPECT_EQ(list.bindings[3].arg, CallArg(std::string("x")));
    EXPECT_EQ(list.bindings[4].arg, CallArg(true));
    ASSERT_EQ(reader.Problems().size(), 2u);
    EXPECT_EQ(reader.Problems()[0], "calls: [5].extra: unknown member (ignored)");
    EXPECT_EQ(reader.Problems()[1], "calls: [6]: an event call needs a \"method\"");
    Json out = ToJson(list);
    // A call without an argument is written with no "arg" member at all.
    EXPECT_EQ(DumpJsonText(out[0]), R"({"target":"A/B","method":"M"})");
    EXPECT_EQ(DumpJsonText(out[2]), R"({"target":"","method":"M","arg":2.5})");
    EXPECT_EQ(DumpJsonText(out[4]), R"({"target":"","method":"M","arg":true})");
}

TEST(EventBinding, ArgumentsFitWhatMethodsTake) {
    EXPECT_TRUE(ArgFits(ArgKind::None, ArgKind::None));
    // The kind the method takes comes first and the kind given second. A whole number fits a float
    // parameter, but a float does not fit a whole-number one.
    EXPECT_TRUE(ArgFits(ArgKind::Float, ArgKind::Int));
    EXPECT_FALSE(ArgFits(ArgKind::Int, ArgKind::Float));
    EXPECT_FALSE(ArgFits(ArgKind::None, ArgKind::String));
    EXPECT_FALSE(ArgFits(ArgKind::String, ArgKind::None));
    EXPECT_FALSE(ArgFits(ArgKind::Bool, ArgKind::Int));
}

}  // namespace
