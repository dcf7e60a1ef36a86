/*
 * Builds a fresh engine world in the constructor, so a derived test's constructor or SetUp can
 * already add objects to it. A test lays its ground and walls and then calls Duck, which hands the
 * duck the shared map and runs a first frame; until then duck is null and At cannot be used. Input
 * helpers only queue events, which take effect as the world steps. The save profile and other
 * state are static, so they are reset both before and after each test.
 */
#pragma once
// A duck on a small hand-made map: seven empty role layers that a test fills cell by cell, solid or
// trigger boxes placed as walls, and the input, physics, animation and null renderer it runs on.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/input/Input2.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/Log.h"
#include "engine/core/StateResets.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/TestWorld.h"
#include "overworld/Door.h"
#include "overworld/OverworldVavo.h"
#include "profile/SaveData.h"
#include "profile/Transition.h"
#include "training/TrainingGame.h"

namespace overworld_test {

class OverworldTest : public ::testing::Test {
  protected:
    OverworldTest() {
        // The reset comes first so that the position written next is not wiped by it.
        eng::StateResets::ResetAll();
        SaveData::currentSaveProfile.overworldPosition = {0, 0, 0};
        input = eng::Input::AddTo(world.GetEngine());
        eng::AddRenderSystem(world.GetEngine());
        physics = &eng::InstallPhysics(world.GetEngine());
        // The map is seen from above, so nothing may fall down the y axis.
        physics->SetGravity({0, 0});
        eng::AnimationSystem::Install(world.GetEngine());
        eng::Object* cam = world.Create("Main Camera");
        cam->tag = "MainCamera";
        cam->AddBehaviour<eng::Camera>()->orthographicSize = 4;
        map = std::make_shared<eng::TileMap>();
        for (const char* name : {"Path", "Water", "Hole", "Cliff", "Bridge", "UpperStep", "LowerStep"}) {
            eng::TileLayer layer;
            layer.name = name;
            // The bounds are in cells, and a cell is 1 wide but half a unit high, so the map
            // reaches from -40 to 40 in world units both ways.
            layer.Reset({{-40, -80}, {40, 80}});
            map->tileLayers.push_back(layer);
        }
    }
    ~OverworldTest() override { eng::StateResets::ResetAll(); }

    eng::TileLayer& Layer(const std::string& name) {
        for (auto& l : map->tileLayers)
            if (l.name == name) return l;
        // A misspelt layer name fails the test at once instead of leaving the ground empty.
        throw std::runtime_error("no layer " + name);
    }
    // Puts a tile under each grid point of the rectangle (corners included).
    void Fill(const std::string& layer, eng::Vec2 from, eng::Vec2 to) {
        // The y is doubled to get the cell row: water from (-3, 3) to (6, 6) fills columns -3 to 6
        // and rows 6 to 12, 70 tiles. The first corner must be the lower left one, or nothing is
        // placed; casts drop fractions, so corners belong on grid points.
        for (int i = static_cast<int>(from.x); i <= static_cast<int>(to.x); ++i)
            for (int j = static_cast<int>(from.y * 2); j <= static_cast<int>(to.y * 2); ++j)
                Layer(layer).Put({i, j}, 1);
    }
    eng::Object* Wall(eng::Vec2 centre, eng::Vec2 size, bool trigger = false) {
        eng::Object* o = world.Create("Wall");
        o->SetPosition(eng::Vec3(centre, 0));
        auto* box = o->AddBehaviour<eng::BoxCollider2D>();
        box->SetSize(size);
        box->SetTrigger(trigger);
        return o;
    }
    // A wall filling the grid point's cell.
    eng::Object* Block(eng::Vec2 point) { return Wall(point, {0.9f, 0.4f}); }

    OverworldVavo* Duck(eng::Vec2 at = {0, 0}) {
        SaveData::currentSaveProfile.overworldPosition = eng::Vec3(at, 0);
        eng::Object* o = world.Create("Vavo");
        // The duck stays inactive until its map, terrain layers and respawn point are set, so it
        // does not start without them.
        o->SetActive(false);
        duck = o->AddBehaviour<OverworldVavo>();
        duck->map = map;
        duck->tiles = overworld::FindTerrainLayers(*map);
        duck->respawnPositions = {{0, 0, 0}};
        o->SetActive(true);
        // Brings the walls placed so far into the physics world before the duck's first frame.
        physics->SyncTransforms();
        world.Step(1);
        return duck;
    }
    // Points run from the end back to the start, the order in which the duck's own paths are kept.
    static std::vector<eng::Vec2> Path(std::initializer_list<eng::Vec2> fromEndToStart) {
        return fromEndToStart;
    }
    int Logged(const std::string& text) const {
        int n = 0;
        for (const auto& line : eng::Log::Recent())
            if (line.text.find(text) != std::string::npos) ++n;
        return n;
    }
    // The pointer at a world point, through the main camera.
    void PointAt(eng::Vec2 point) {
        // The world point is converted once, so if the camera moves afterwards the pointer stays
        // at the same place on the screen.
        eng::Vec3 screen = eng::Camera::Main()->WorldToScreenPoint(eng::Vec3(point, 0));
        input->Push(eng::InputEvent::MouseMove(screen.xy()));
    }
    void Click(eng::Vec2 point) {
        PointAt(point);
        input->Push(eng::InputEvent::MouseDown(0));
        // The press gets a frame of its own. The release is only queued, so the caller has to step
        // again before the button counts as up.
        world.Step(1);
        input->Push(eng::InputEvent::MouseUp(0));
    }
    void Press(eng::Key key) { input->Push(eng::InputEvent::KeyDown(key)); }
    void Release(eng::Key key) { input->Push(eng::InputEvent::KeyUp(key)); }
    eng::Vec2 At() const { return duck->GetObject().Position().xy(); }

    eng::TestWorld world;
    eng::Input* input = nullptr;
    eng::PhysicsWorld* physics = nullptr;
    std::shared_ptr<eng::TileMap> map;
    OverworldVavo* duck = nullptr;
};

}  // namespace overworld_test
