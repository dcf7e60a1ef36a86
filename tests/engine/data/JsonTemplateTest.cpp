/*
 * Builds object trees from JSON templates and checks the built tree, the order of waking, the
 * logged mistakes, cloning and dumping. The sample panel comes from the real assets, while the
 * tests with templates of their own write them to a temporary folder and point the asset store
 * there through ScopedAssets. WakeProbe is the witness: it notes in Awake what it can already
 * reach, then fires onWake so that a wake call can be seen on another object. Its static counter
 * is shared by the whole program, so tests that read it set it to zero before instantiating.
 */
#include <gtest/gtest.h>

#include "engine/TempFolder.h"
#include "engine/data/JsonRecord.h"
#include "engine/data/JsonTemplate.h"
#include "engine/data/ScopedAssets.h"
#include "engine/testing/TestWorld.h"
#include "samples/engine/data/SampleContent.h"

namespace {
using namespace eng;
using namespace eng::samples;
using testing_support::ScopedAssets;
using testing_support::TempFolder;

// Records what it could see when it woke.
class WakeProbe : public Behaviour {
    ENG_BEHAVIOUR(WakeProbe)
  public:
    int value = 0;
    ObjectLink peer;
    EventList onWake;
    // Snapshots taken inside Awake. They are not registered as fields, so a template cannot set
    // them and a true value must come from the wake call.
    bool sawPeer = false, sawPeerProbe = false, sawValue = false;
    static inline int awakened = 0;
    void Awake() override {
        ++awakened;
        sawPeer = peer.Get() != nullptr;
        sawPeerProbe = peer.Get<WakeProbe>() != nullptr;
        sawValue = value != 0;
        // Fires after the snapshots, so a binding that pokes this same probe changes value without
        // turning sawValue true.
        onWake.Invoke();
    }
    // The step of 100 keeps pokes apart from the small values set by templates: 102 reads as a
    // field value of 2 plus one poke.
    void Poke() { value += 100; }
};
// The strings here are the names that JSON uses, so renaming one breaks the templates below. Poke
// must be registered too, because bindings find it by name.
ENG_REGISTER(WakeProbe, void, [](TypeBuilder<WakeProbe>& t) {
    t.Field("value", &WakeProbe::value).Field("peer", &WakeProbe::peer).Field("onWake", &WakeProbe::onWake);
    t.Method("Poke", &WakeProbe::Poke);
})

TEST(JsonTemplate, SamplePanelBuildsNestedObjectsWithFieldsAndRuns) {
    TestWorld world;
    ASSERT_TRUE(Templates::Get().Has("Samples/Button Panel"));
    Object* panel = Templates::Instantiate("Samples/Button Panel");
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->name, "Panel");
    EXPECT_EQ(panel->tag, "Sample");
    EXPECT_EQ(panel->layer, 5);
    EXPECT_EQ(panel->Position(), Vec3(2, 1, 0));
    Object* button = panel->FindChild("Button");
    Object* hub = panel->FindChild("Wheel/Hub");
    Object* cover = panel->FindChild("Wheel/Cover");
    ASSERT_TRUE(button && hub && cover);
    EXPECT_EQ(button->LocalScale(), Vec3(2, 2, 1));
    // Local to the panel, unlike the panel check above, which reads the world position.
    EXPECT_EQ(button->LocalPosition(), Vec3(1, 0, -1));
    EXPECT_FLOAT_EQ(panel->FindChild("Wheel")->LocalRotation(), 10);
    // FindChild reached Cover although it is switched off, so lookup does not skip inactive
    // objects.
    EXPECT_FALSE(cover->ActiveSelf());
    EXPECT_TRUE(hub->ActiveInHierarchy());

    auto* counter = panel->Get<SampleCounter>();
    auto* click = button->Get<SampleButton>();
    auto* spinner = hub->Get<SampleSpinner>();
    ASSERT_TRUE(counter && click && spinner);
    EXPECT_EQ(counter->step, 3);
    EXPECT_FLOAT_EQ(click->clickAfter, 0.5f);
    EXPECT_EQ(click->counter.Get(), panel);
    // An ASSERT, because the next line indexes the third binding and must not run on a shorter
    // list.
    ASSERT_EQ(click->onClick.bindings.size(), 3u);
    EXPECT_EQ(click->onClick.bindings[2].resolved.Get(), hub);

    // The button clicks itself after half a second through a delayed call by name; its bindings
    // add 2 and then the counter's step, and speed the hub up.
    world.StepSeconds(0.4f);
    EXPECT_EQ(click->clicks, 0);
    float turned = hub->LocalRotation();
    // At 90 degrees a second for 0.4 s the hub has turned about 36 degrees. The margin of one
    // degree absorbs frame rounding.
    EXPECT_NEAR(turned, 90 * 0.4f, 1.0f);
    // Brings the clock to 0.6 s, just past the click at 0.5 s.
    world.StepSeconds(0.2f);
    EXPECT_EQ(click->clicks, 1);
    // 0 + 2 from the fixed argument + 3 from the counter's step.
    EXPECT_EQ(counter->total, 5);
    EXPECT_FLOAT_EQ(spinner->degreesPerSecond, 180);
    world.StepSeconds(1.0f);
    EXPECT_EQ(click->clicks, 1);
    // From 0.4 s to the click the hub turns 0.1 s at 90, which is 9 degrees; from the click to 1.6
    // s it turns 1.1 s at 180, which is 198. The sum is 207, and the wider margin covers the frame
    // on which the speed changes.
    EXPECT_NEAR(hub->LocalRotation() - turned, 0.1f * 90 + 1.1f * 180, 4.0f);
}

TEST(JsonTemplate, NothingWakesBeforeTheWholeTreeStands) {
    TempFolder dir;
    // The root has no "name", so it is expected to take the last part of the template path, "Wake
    // Order". Its peer and its binding both point two levels down, to an object listed after it in
    // the file.
    dir.Write("T/Wake Order.json", R"({
      "kind": "Template",
      "behaviours": [{"type": "WakeProbe", "fields": {"value": 1, "peer": "Child/Grandchild",
                      "onWake": [{"target": "Child/Grandchild", "method": "Poke"}]}}],
      "children": [{"name": "Child", "children": [
        {"name": "Grandchild", "behaviours": [{"type": "WakeProbe", "fields": {"value": 2, "peer": "."}}]}]}]
    })");
    // Locals are destroyed in reverse order: the world goes first, then the store returns to the
    // real assets, and the folder object goes last. Keep these declarations in this order.
    ScopedAssets scope(dir.Path());
    TestWorld world;
    WakeProbe::awakened = 0;
    Object* root = Templates::Instantiate("T/Wake Order");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->name, "Wake Order");
    auto* top = root->Get<WakeProbe>();
    auto* deep = root->FindChild("Child/Grandchild")->Get<WakeProbe>();
    EXPECT_EQ(WakeProbe::awakened, 2);
    // The root's Awake already saw the grandchild, its probe and its own field value, so objects,
    // behaviours, fields and links were all in place before the first wake.
    EXPECT_TRUE(top->sawPeer && top->sawPeerProbe && top->sawValue);
    EXPECT_TRUE(deep->sawPeer && deep->sawPeerProbe);
    // 2 from the template + 100 from one Poke. Had the fields been written after waking, the poke
    // would have been overwritten and 2 would remain.
    EXPECT_EQ(deep->value, 102);  // poked by the root's wake call
}

TEST(JsonTemplate, InactiveRootWaitsAndMistakesAreLoggedNotFatal) {
    TempFolder dir;
    dir.Write("T/Sleepy.json", R"({"kind": "Template", "active": false,
      "behaviours": [{"type": "WakeProbe", "fields": {"value": 5}}]})");
    // One mistake of each kind: an unknown type, a wrongly typed value, an unknown field, a link
    // to no object, and bindings with a missing target, a missing method and a surplus argument.
    // Kid follows them to show that building carries on.
    dir.Write("T/Faulty.json", R"({"kind": "Template", "name": "Faulty",
      "behaviours": [
        {"type": "NoSuchBehaviour"},
        {"type": "WakeProbe", "enabled": false, "fields": {"value": "lots", "speed": 3, "peer": "Ghost",
          "onWake": [{"target": "Nowhere", "method": "Poke"}, {"target": "", "method": "Vanish"},
                     {"target": "", "method": "Poke", "arg": "x"}]}}
      ],
      "children": [{"name": "Kid"}]})");
    ScopedAssets scope(dir.Path());
    TestWorld world;
    WakeProbe::awakened = 0;
    Object* sleepy = Templates::Instantiate("T/Sleepy");
    EXPECT_EQ(WakeProbe::awakened, 0);
    // Awake is delayed, not lost: switching the root on runs it at once, with no world step in
    // between.
    sleepy->SetActive(true);
    EXPECT_EQ(WakeProbe::awakened, 1);

    // Drops earlier messages so that the checks below match what this template logs.
    Log::ClearRecent();
    Object* faulty = Templates::Instantiate("T/Faulty");
    ASSERT_TRUE(faulty);
    EXPECT_TRUE(faulty->FindChild("Kid"));
    auto* probe = faulty->Get<WakeProbe>();
    ASSERT_TRUE(probe);
    EXPECT_FALSE(probe->Enabled());
    // The bad value was not taken; the one binding that resolves ran when the disabled probe woke.
    EXPECT_EQ(probe->value, 100);
    const std::string where = "Template \"T/Faulty\" object \"Faulty\"";
    EXPECT_TRUE(Log::Contains(where + ": no behaviour type \"NoSuchBehaviour\""));
    EXPECT_TRUE(Log::Contains(where + " WakeProbe: value: expected a whole number, found a string \"lots\""));
    EXPECT_TRUE(Log::Contains(where + " WakeProbe: speed: no field of that name on WakeProbe"));
    EXPECT_TRUE(Log::Contains("peer: no object \"Ghost\" in the template"));
    EXPECT_TRUE(Log::Contains("onWake[0]: no object \"Nowhere\" in the template for \"Poke\""));
    EXPECT_TRUE(Log::Contains("onWake[1]: no behaviour on \"Faulty\" has a method \"Vanish\""));
    EXPECT_TRUE(Log::Contains("onWake[2]: \"Poke\" takes no argument, the binding gives a string"));
    // An unknown name gives null and a log line, so callers have to check the result.
    EXPECT_FALSE(Templates::Instantiate("T/Missing"));
    EXPECT_TRUE(Log::Contains("No template named \"T/Missing\""));
}

TEST(JsonTemplate, CopiesAreDeepAndTheirBindingsPointIntoTheCopy) {
    TestWorld world;
    Object* panel = Templates::Instantiate("Samples/Button Panel");
    // Runtime state that no template holds, so finding 40 in the copy proves that it was made from
    // the live object and not built afresh.
    panel->Get<SampleCounter>()->total = 40;
    Object* copy = CloneObject(*panel);
    ASSERT_NE(copy, panel);
    auto* copyCounter = copy->Get<SampleCounter>();
    EXPECT_EQ(copyCounter->total, 40);
    EXPECT_EQ(copyCounter->step, 3);
    EXPECT_FALSE(copy->FindChild("Wheel/Cover")->ActiveSelf());
    auto* copyButton = copy->FindChild("Button")->Get<SampleButton>();
    // Links that pointed inside the original tree now point at the matching objects of the copy.
    EXPECT_EQ(copyButton->counter.Get(), copy);
    EXPECT_EQ(copyButton->onClick.bindings[2].resolved.Get(), copy->FindChild("Wheel/Hub"));
    copyButton->Click();
    // Click runs the bindings directly, without a step: 40 + 2 + 3 = 45, all on the copy's
    // counter.
    EXPECT_EQ(copyCounter->total, 45);
    EXPECT_EQ(panel->Get<SampleCounter>()->total, 40);
    // Bindings that leave the copied tree keep their target.
    Object* outside = world.Create("Outside");
    auto* other = outside->AddBehaviour<SampleButton>();
    other->onClick.bindings.push_back({"", "Add", 1});
    // Bound by hand to the panel, which is not part of the tree under Outside.
    other->onClick.bindings[0].Bind(panel);
    auto* otherCopy = CloneObject(*outside)->Get<SampleButton>();
    otherCopy->Click();
    // 40 + 1: the cloned button still adds to the original panel. Had the target been moved or
    // dropped, the total would have stayed at 40.
    EXPECT_EQ(panel->Get<SampleCounter>()->total, 41);
}

TEST(JsonTemplate, DumpIsTheTemplateFormAndRebuildsTheSameTree) {
    TestWorld world;
    Object* panel = Templates::Instantiate("Samples/Button Panel");
    Json dump = DumpObject(*panel);
    EXPECT_EQ(dump["name"], "Panel");
    EXPECT_EQ(dump["behaviours"][0]["type"], "SampleCounter");
    EXPECT_EQ(dump["behaviours"][0]["fields"]["step"], 3);
    EXPECT_EQ(dump["children"][0]["behaviours"][0]["fields"]["onClick"][0]["arg"], 2);

    TemplateAsset rebuilt;
    JsonReader reader("dump");
    ReadJson(dump, rebuilt, reader);
    // The message is evaluated when the check fails, so front() is not called on an empty list of
    // problems.
    EXPECT_TRUE(reader.Clean()) << reader.Problems().front();
    // Built straight from the asset in memory, without a lookup by name in the store.
    Object* again = InstantiateTemplate(rebuilt, world.GetEngine());
    // Comparing dump texts covers the whole tree in one check. No step runs between the two dumps,
    // so time cannot make them differ.
    EXPECT_EQ(DumpJsonText(DumpObject(*again)), DumpJsonText(dump));
}

}  // namespace
