/*
 * Checks when the main camera comes from the cache and when it is searched for again. The cache is
 * the static currentCamera, which outlives a test world: a scene load or the destruction of the
 * camera must replace it, while disabling the camera must not. The interface camera is searched
 * for below the main camera, which also serves as the fallback.
 */
#include <gtest/gtest.h>

#include "core/FitWorld.h"
#include "core/util/CameraFinder.h"

namespace {

eng::Camera* AddMainCamera(eng::Engine& engine, const char* name) {
    eng::Object* o = engine.CreateObject(name);
    o->tag = "MainCamera";
    return o->AddBehaviour<eng::Camera>();
}

ENG_SCENE("CameraFinderFirst", -1, [](eng::Engine& e) { AddMainCamera(e, "First Camera"); })
ENG_SCENE("CameraFinderSecond", -1, [](eng::Engine& e) { AddMainCamera(e, "Second Camera"); })
ENG_SCENE("CameraFinderNone", -1, [](eng::Engine&) {})

TEST(CameraFinder, FetchesTheNewMainCameraAfterASceneLoad) {
    eng::TestWorld world;
    eng::AddRenderSystem(world.GetEngine());
    world.LoadScene("CameraFinderFirst");
    eng::Camera* first = CameraFinder::main();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetObject().name, "First Camera");

    // Within a scene the cached camera is kept, even when another would now come first.
    first->SetEnabled(false);
    AddMainCamera(world.GetEngine(), "Later Camera");
    EXPECT_EQ(CameraFinder::camera(), first);
    first->SetEnabled(true);

    world->LoadScene("CameraFinderSecond");
    world.Step();
    ASSERT_NE(CameraFinder::main(), nullptr);
    EXPECT_EQ(CameraFinder::main()->GetObject().name, "Second Camera");
    // GetCamera returns the cached entry, so both sides name the same object.
    EXPECT_EQ(CameraFinder::GetCamera(), CameraFinder::currentCamera.Get());

    world->LoadScene("CameraFinderNone");
    world.Step();
    EXPECT_EQ(CameraFinder::main(), nullptr);
    EXPECT_EQ(CameraFinder::ui(), nullptr);
    // Clears the static entry so that nothing from this world is carried into the next test.
    CameraFinder::currentCamera.Reset();
}

TEST(CameraFinder, DestroyedCameraIsFetchedAgainAtOnce) {
    FitWorld w(k169);
    EXPECT_EQ(CameraFinder::main(), w.camera);
    // A second tagged camera gives the search something to find once the first is gone.
    eng::Camera* spare = AddMainCamera(w.world.GetEngine(), "Spare");
    w.world->Destroy(&w.camera->GetObject());
    EXPECT_EQ(CameraFinder::main(), spare);  // gone from the moment it is destroyed
}

TEST(CameraFinder, UiCameraIsLookedUpBelowTheMainCameraOnEveryCall) {
    FitWorld w(k169);
    EXPECT_EQ(CameraFinder::ui(), w.camera);  // no child camera

    eng::Object* holder = w.world.Create("Holder", &w.camera->GetObject());
    // The camera sits two levels down, so the search must go deeper than direct children.
    // Switching off the holder alone is enough to hide it.
    eng::Object* uiObject = w.world.Create("UI Camera", holder);
    auto* uiCamera = uiObject->AddBehaviour<eng::Camera>();
    EXPECT_EQ(CameraFinder::ui(), uiCamera);
    EXPECT_EQ(CameraFinder::main(), w.camera);

    holder->SetActive(false);
    EXPECT_EQ(CameraFinder::GetUICamera(), w.camera);
    holder->SetActive(true);
    uiCamera->SetEnabled(false);  // a switched-off camera on an active object still counts
    EXPECT_EQ(CameraFinder::GetUICamera(), uiCamera);
}

}  // namespace
