/*
 * Checks that behaviours' methods can be called by a text name, at once or after a delay. A
 * behaviour lists its methods in a registry entry that records the kind of argument each takes.
 * SendMessage and Invoke look names up there and convert the value they were given. The test
 * behaviours note each call in a list of strings, so both the order and the converted values can
 * be compared.
 */
#include <gtest/gtest.h>

#include "engine/core/TypeRegistry.h"
#include "engine/testing/TestWorld.h"

namespace {
using namespace eng;

// Stands for enum arguments, which are registered and sent as whole numbers.
enum class Mood { Calm = 0, Cross = 1 };

// The notes are kept in call order. Scale writes ten times its value as a whole number, so the
// text doesn't depend on how floats are printed.
class Greeter : public Behaviour {
    ENG_BEHAVIOUR(Greeter)
  public:
    std::vector<std::string> heard;
    void Hello() { heard.push_back("hello"); }
    void Named(const std::string& name) { heard.push_back("hello " + name); }
    int Count(int n) {
        heard.push_back("count " + std::to_string(n));
        return n;
    }
    void Scale(float f) { heard.push_back("scale " + std::to_string(static_cast<int>(f * 10))); }
    void Toggle(bool on) { heard.push_back(on ? "on" : "off"); }
    void Feel(Mood m) { heard.push_back(m == Mood::Cross ? "cross" : "calm"); }
    // A const method, to show that those can be registered too. It can't add to heard, so it bumps
    // a mutable counter.
    void Peek() const { ++peeks; }
    mutable int peeks = 0;
};
ENG_REGISTER(Greeter, void, [](TypeBuilder<Greeter>& t) {
    t.Method("Hello", &Greeter::Hello)
        .Method("Named", &Greeter::Named)
        .Method("Count", &Greeter::Count)
        .Method("Scale", &Greeter::Scale)
        .Method("Toggle", &Greeter::Toggle)
        .Method("Feel", &Greeter::Feel)
        .Method("Peek", &Greeter::Peek);
})

// Inherits the greeter's methods and adds one of its own, written on the base.
class LoudGreeter : public Greeter {
    ENG_BEHAVIOUR(LoudGreeter)
};
// Names Greeter as its base, which is how lookups reach the inherited methods. Shout runs
// Greeter's Hello, so it is noted as "hello".
ENG_REGISTER(LoudGreeter, Greeter, [](TypeBuilder<LoudGreeter>& t) { t.Method("Shout", &Greeter::Hello); })

class Plain : public Behaviour {};

TEST(CallByName, MethodsRecordWhatTheyTake) {
    const TypeInfo& t = Greeter::StaticType();
    struct Case {
        const char* method;
        ArgKind arg;
    } cases[] = {{"Hello", ArgKind::None},  {"Named", ArgKind::String}, {"Count", ArgKind::Int},
                 {"Scale", ArgKind::Float}, {"Toggle", ArgKind::Bool},  {"Feel", ArgKind::Int}};
    for (const auto& c : cases) {
        const MethodInfo* m = t.FindMethod(c.method);
        ASSERT_TRUE(m) << c.method;
        EXPECT_EQ(m->arg, c.arg) << c.method;
    }
    // Lookup goes from a type to its base and not the other way, so Shout is unknown to Greeter.
    EXPECT_TRUE(LoudGreeter::StaticType().FindMethod("Hello"));
    EXPECT_FALSE(Greeter::StaticType().FindMethod("Shout"));
}

TEST(CallByName, SendMessageReachesEveryBehaviourThatHasTheMethod) {
    TestWorld world;
    Object* o = world.Create("Duck");
    auto* a = o->AddBehaviour<Greeter>();
    auto* b = o->AddBehaviour<LoudGreeter>();
    // Has no methods to offer; it is passed over without making the calls fail.
    o->AddBehaviour<Plain>();
    EXPECT_TRUE(o->SendMessage("Hello"));
    EXPECT_TRUE(o->SendMessage("Shout"));
    EXPECT_TRUE(o->SendMessage("Named", std::string("Vavo")));
    // Numbers are converted to what the method takes: 3.9 is cut to 3 for an int, and the 2 below
    // becomes a float, noted as 20.
    EXPECT_TRUE(o->SendMessage("Count", 3.9f));
    EXPECT_TRUE(o->SendMessage("Scale", 2));
    EXPECT_TRUE(o->SendMessage("Toggle", true));
    EXPECT_TRUE(o->SendMessage("Feel", 1));
    EXPECT_TRUE(o->SendMessage("Peek"));
    // The result is false when no behaviour on the object has the method.
    EXPECT_FALSE(o->SendMessage("Fly"));
    EXPECT_EQ(a->heard,
              (std::vector<std::string>{"hello", "hello Vavo", "count 3", "scale 20", "on", "cross"}));
    // The second list has one more "hello" than the first, because only LoudGreeter answers to
    // Shout.
    EXPECT_EQ(b->heard, (std::vector<std::string>{"hello", "hello", "hello Vavo", "count 3", "scale 20", "on",
                                                  "cross"}));
    EXPECT_EQ(a->peeks + b->peeks, 2);
}

TEST(CallByName, DelayedCallsUseTheSameRegistry) {
    TestWorld world;
    auto* g = world.Create("Duck")->AddBehaviour<Greeter>();
    // The arguments are name, delay and value. The repeating call takes a first delay and then an
    // interval, so Hello is due at 0.1, 0.35 and 0.6 s, and two have run by 0.4 s.
    g->Invoke("Count", 0.5f, 7);
    g->InvokeRepeating("Hello", 0.1f, 0.25f);
    EXPECT_TRUE(g->IsInvoking("Count"));
    world.StepSeconds(0.4f);
    EXPECT_EQ(g->heard, (std::vector<std::string>{"hello", "hello"}));
    world.StepSeconds(0.2f);
    // Counts one entry instead of comparing the whole list, because the third Hello falls due
    // right at 0.6 s and may or may not be in it yet.
    EXPECT_EQ(std::count(g->heard.begin(), g->heard.end(), "count 7"), 1);
    EXPECT_FALSE(g->IsInvoking("Count"));
    g->CancelInvoke("Hello");
    size_t before = g->heard.size();
    world.StepSeconds(1.0f);
    EXPECT_EQ(g->heard.size(), before);

    // Paused time holds delayed calls.
    g->Invoke("Hello", 0.1f);
    world.SetTimeScale(0);
    // Half a second passes, well beyond the 0.1 s delay, but at time scale 0 none of it counts.
    // The call stays pending and runs once time moves again.
    world.StepSeconds(0.5f);
    EXPECT_EQ(g->heard.size(), before);
    world.SetTimeScale(1);
    world.StepSeconds(0.2f);
    EXPECT_EQ(g->heard.size(), before + 1);

    // Clears earlier messages so that a match can come only from the call below.
    Log::ClearRecent();
    g->Invoke("Fly", 0);
    world.Step(2);
    EXPECT_TRUE(Log::Contains("Invoke: \"Duck\" has no method \"Fly\""));
}

}  // namespace
