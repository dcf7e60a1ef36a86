/*
 * These tests cover the object tree: placement through parents, lookups by path, tag and behaviour
 * type, and calls by name. Transforms are set as local or world values on small hierarchies and
 * read back on the other side. Blinker is the shared test behaviour; its registration is what lets
 * messages, timed invokes and the type registry reach its members by string.
 */
#include <gtest/gtest.h>

#include "engine/core/TypeRegistry.h"
#include "engine/testing/TestWorld.h"

using namespace eng;

namespace {
// Compares by component with a tolerance, since rotation through sine and cosine leaves small
// float errors.
void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class Blinker : public Behaviour {
    ENG_BEHAVIOUR(Blinker)
  public:
    void Blink() { ++blinks; }
    void Grow(float amount) { size += amount; }
    void Say(std::string text) { said = text; }
    int blinks = 0;
    float size = 1;
    std::string said;
};
// The strings given here are the names the tests use later; a method that is not listed, such as
// "Fly", makes SendMessage return false.
ENG_REGISTER(Blinker, void, [](TypeBuilder<Blinker>& t) {
    t.Field("size", &Blinker::size);
    t.Method("Blink", &Blinker::Blink).Method("Grow", &Blinker::Grow).Method("Say", &Blinker::Say);
})
}  // namespace

TEST(TransformTest, WorldPlacementThroughRotatedScaledParents) {
    TestWorld world;
    Object* parent = world.Create("P");
    parent->SetLocalPosition({10, 0, 1});
    parent->SetLocalRotation(90);
    parent->SetLocalScale({2, 2, 1});
    Object* child = world.Create("C", parent);
    child->SetLocalPosition({1, 0, 0.5f});
    // Scale, then rotation, then translation: (1, 0, 0.5) scales to (2, 0, 0.5), turns by 90
    // degrees to (0, 2, 0.5) and moves by (10, 0, 1) to (10, 2, 1.5).
    ExpectNear(child->Position(), {10, 2, 1.5f});
    EXPECT_NEAR(child->Rotation(), 90, 1e-4);
    // The reverse path: (8, 0, 0) less the parent's position is (-2, 0, -1), turned back it is (0,
    // 2, -1), and halved in x and y it is (0, 1, -1).
    child->SetPosition({8, 0, 0});
    ExpectNear(child->LocalPosition(), {0, 1, -1});
    // The child's own world position is the origin of its local space.
    ExpectNear(child->InverseTransformPoint({8, 0, 0}), {0, 0, 0});
    Vec2 right = child->Right();
    EXPECT_NEAR(right.x, 0, 1e-5);
    EXPECT_NEAR(right.y, 1, 1e-5);
}

TEST(TransformTest, MirroringByNegativeScale) {
    TestWorld world;
    Object* parent = world.Create("P");
    parent->SetLocalScale({-1, 1, 1});
    Object* child = world.Create("C", parent);
    child->SetLocalPosition({2, 1, 0});
    // Only x changes sign: local 2 becomes -2, while y passes through the scale of 1.
    ExpectNear(child->Position(), {-2, 1, 0});
    ExpectNear(child->LossyScale(), {-1, 1, 1});
}

TEST(TransformTest, ReparentKeepsWorldOrLocal) {
    TestWorld world;
    Object* a = world.Create("A");
    a->SetPosition({5, 5, 0});
    a->SetLocalRotation(30);
    Object* b = world.Create("B");
    b->SetPosition({1, 2, 0});
    // Without a second argument SetParent keeps the world placement, so the local values are
    // recomputed against A's position and its turn of 30 degrees.
    b->SetParent(a);
    ExpectNear(b->Position(), {1, 2, 0});
    EXPECT_NEAR(b->Rotation(), 0, 1e-3);
    Object* c = world.Create("C");
    c->SetLocalPosition({1, 0, 0});
    // Passing false keeps the local values, so the object moves in the world instead.
    c->SetParent(a, false);
    ExpectNear(c->LocalPosition(), {1, 0, 0});
    c->SetParent(nullptr);
    EXPECT_EQ(c->Parent(), nullptr);
    // An object without a parent has to be listed among the scene roots again.
    EXPECT_NE(std::find(world->SceneRoots().begin(), world->SceneRoots().end(), c),
              world->SceneRoots().end());
    // No cycles.
    a->SetParent(b);
    EXPECT_EQ(a->Parent(), nullptr);
}

// World placements are kept between calls: every way an ancestor (or the object) moves must reach
// the grandchild's next read, however long it was cached.
TEST(TransformTest, KeptPlacementsFollowEveryMoveAbove) {
    // Each entry makes one change to a fresh chain a, b, c, or to c itself. The name is put in the
    // trace so that a failure says which change went unseen.
    struct Move {
        const char* name;
        void (*apply)(Object& a, Object& b, Object& c, Object& other);
    } moves[] = {
        {"root moved",
         [](Object& a, Object&, Object&, Object&) {
             a.SetLocalPosition({3, -1, 0});
         }},
        {"root turned", [](Object& a, Object&, Object&, Object&) { a.SetLocalRotation(45); }},
        {"root scaled",
         [](Object& a, Object&, Object&, Object&) {
             a.SetLocalScale({2, 3, 1});
         }},
        {"middle placed in the world",
         [](Object&, Object& b, Object&, Object&) {
             b.SetPosition({-4, 4, 0});
         }},
        {"middle turned in the world", [](Object&, Object& b, Object&, Object&) { b.SetRotation(200); }},
        {"middle euler",
         [](Object&, Object& b, Object&, Object&) {
             b.SetLocalEuler({0, 0, -30});
         }},
        {"middle moved under another",
         [](Object&, Object& b, Object&, Object& o) { b.SetParent(&o, false); }},
        {"middle moved keeping its place", [](Object&, Object& b, Object&, Object& o) { b.SetParent(&o); }},
        {"own move",
         [](Object&, Object&, Object& c, Object&) {
             c.Translate({0.5f, 0, 0});
         }},
        {"taken to the root", [](Object&, Object&, Object& c, Object&) { c.SetParent(nullptr, false); }},
    };
    for (const auto& move : moves) {
        SCOPED_TRACE(move.name);
        TestWorld world;
        Object* a = world.Create("A");
        a->SetLocalPosition({1, 2, 0});
        Object* b = world.Create("B", a);
        b->SetLocalPosition({0, 1, 0});
        b->SetLocalRotation(90);
        Object* c = world.Create("C", b);
        c->SetLocalPosition({2, 0, 0});
        Object* other = world.Create("Other");
        other->SetLocalPosition({-7, 0, 0});
        other->SetLocalScale({0.5f, 0.5f, 1});
        (void)c->Position();  // kept from here on
        // The position was read just before, so a change that fails to mark the descendants as
        // stale would give back the old value below.
        move.apply(*a, *b, *c, *other);
        // What the placement is from the local values alone, composed up the chain afresh.
        Vec3 expected = c->LocalPosition();
        // Walks from the direct parent up to the root, applying each local transform to the point.
        // It uses no world value, so a stale cache cannot affect the expected result.
        for (const Object* o = c->Parent(); o; o = o->Parent())
            expected = Affine::TRS(o->LocalPosition(), o->LocalRotation(), o->LocalScale()).Apply(expected);
        ExpectNear(c->Position(), expected);
    }
}

TEST(HierarchyTest, ChildLookupsAndSiblingOrder) {
    TestWorld world;
    Object* root = world.Create("Root");
    Object* a = world.Create("A", root);
    Object* b = world.Create("B", root);
    Object* deep = world.Create("Deep", b);
    EXPECT_EQ(root->Child(1), b);
    EXPECT_EQ(root->FindChild("B/Deep"), deep);
    // Paths must match link by link: Deep exists, but under B and not under A.
    EXPECT_EQ(root->FindChild("A/Deep"), nullptr);
    EXPECT_EQ(root->FindDescendant("Deep"), deep);
    // A scene search takes a full path from the root or a bare name at any depth.
    EXPECT_EQ(world.Find("Root/B/Deep"), deep);
    EXPECT_EQ(world.Find("Deep"), deep);
    b->SetAsFirstSibling();
    EXPECT_EQ(root->Child(0), b);
    // Moving B to the front pushes A from index 0 to 1.
    EXPECT_EQ(a->SiblingIndex(), 1);
    b->SetAsLastSibling();
    EXPECT_EQ(b->SiblingIndex(), 1);
    // Deep is inactive only through its parent B, and that is enough to hide it from the search.
    b->SetActive(false);
    EXPECT_EQ(world.Find("Deep"), nullptr) << "scene searches skip inactive objects";
}

TEST(HierarchyTest, BehaviourLookupsInChildrenParentsAndScene) {
    TestWorld world;
    Object* root = world.Create("Root");
    Object* kid = world.Create("Kid", root);
    Object* hidden = world.Create("Hidden", root);
    auto* kb = kid->AddBehaviour<Blinker>();
    auto* hb = hidden->AddBehaviour<Blinker>();
    hidden->SetActive(false);
    EXPECT_EQ(root->GetInChildren<Blinker>(), kb);
    // Inactive objects are left out unless true is passed, hence one result here and two on the
    // next line.
    EXPECT_EQ(root->GetAllInChildren<Blinker>().size(), 1u);
    EXPECT_EQ(root->GetAllInChildren<Blinker>(true).size(), 2u);
    // The parent search starts at the object itself, so it finds the behaviour on kid.
    EXPECT_EQ(kid->GetInParent<Blinker>(), kb);
    EXPECT_EQ(world->FindFirst<Blinker>(), kb);
    EXPECT_EQ(world->FindAll<Blinker>(true).size(), 2u);
    (void)hb;
}

TEST(TagTest, FindByTag) {
    TestWorld world;
    Object* cam = world.Create("Cam");
    cam->tag = "MainCamera";
    EXPECT_EQ(world->FindWithTag("MainCamera"), cam);
    EXPECT_EQ(world->FindAllWithTag("Player").size(), 0u);
}

TEST(CallByNameTest, SendMessageAndInvoke) {
    TestWorld world;
    Object* o = world.Create("A");
    auto* b = o->AddBehaviour<Blinker>();
    EXPECT_TRUE(o->SendMessage("Blink"));
    EXPECT_TRUE(o->SendMessage("Grow", 2.0f));
    EXPECT_TRUE(o->SendMessage("Grow", 1));  // ints convert
    EXPECT_TRUE(o->SendMessage("Say", std::string("quack")));
    EXPECT_FALSE(o->SendMessage("Fly"));
    EXPECT_EQ(b->blinks, 1);
    // The size starts at 1, then grows by 2.0 and by the int 1 converted to float, giving 4.
    EXPECT_FLOAT_EQ(b->size, 4);
    EXPECT_EQ(b->said, "quack");

    b->Invoke("Blink", 0.5f);
    // At 0.4 s the call is not yet due; at 0.6 s it has run once and is no longer pending.
    world.StepSeconds(0.4f);
    EXPECT_EQ(b->blinks, 1);
    world.StepSeconds(0.2f);
    EXPECT_EQ(b->blinks, 2);
    EXPECT_FALSE(b->IsInvoking("Blink"));
}

TEST(CallByNameTest, RepeatingInvokeKeepsRunningWhileInactiveUntilCancelled) {
    TestWorld world;
    Object* o = world.Create("A");
    auto* b = o->AddBehaviour<Blinker>();
    b->InvokeRepeating("Blink", 0.1f, 0.1f);
    o->SetActive(false);
    world.StepSeconds(1.0f);
    // Calls fall due at 0.1, 0.2 and so on up to 1.0 s, ten in all. Nine is accepted because the
    // last falls right on the edge of the stepped time.
    EXPECT_GE(b->blinks, 9);
    EXPECT_LE(b->blinks, 10);
    b->CancelInvoke();
    // The count is taken after the cancel, so one further call would show.
    int before = b->blinks;
    world.StepSeconds(1.0f);
    EXPECT_EQ(b->blinks, before);
}

TEST(TypeRegistryTest, FieldsAndMethodsByName) {
    const TypeInfo* t = TypeRegistry::Get().Find("Blinker");
    ASSERT_NE(t, nullptr);
    // Builds a Blinker from its name alone; the field accessors below then work on it through the
    // base type.
    auto made = t->create();
    ASSERT_NE(dynamic_cast<Blinker*>(made.get()), nullptr);
    const FieldInfo* f = t->FindField("size");
    ASSERT_NE(f, nullptr);
    JsonReader reader("test");
    f->read(*made, Json(2.5), reader);
    Json out;
    f->write(*made, out);
    // A round trip through JSON: 2.5 is exact in both float and double, so plain equality holds.
    EXPECT_EQ(out, Json(2.5f));
    EXPECT_NE(t->FindMethod("Grow"), nullptr);
}
