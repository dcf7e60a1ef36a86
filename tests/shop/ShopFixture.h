#pragma once
// A headless world for the shop screens: the null renderer at 1920 x 1080, input and pointer
// events, a fresh live profile and inventory, and either the game's own catalogue or a small one
// written for the test (loaded in file-name order).
#include <gtest/gtest.h>

#include <string>

#include "../profile/ProfileFixture.h"
#include "core/input/Input2.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Render.h"
#include "engine/ui/ScreenSetup.h"
#include "engine/ui/UI.h"
#include "profile/Items.h"
#include "profile/SaveData.h"

namespace shop_test {

class ShopTest : public profile_test::ProfileTest {
  protected:
    ShopTest() {
        renderer = eng::AddRenderSystem(world.GetEngine());
        renderer->SetScreenSize(1920, 1080);
        input = eng::Input::AddTo(world.GetEngine());
        eng::PointerEvents::AddTo(world.GetEngine());
        eng::CreateScreen(world.GetEngine(), eng::Color::White());
    }

    // The test's own catalogue, item by item ("Items/<file>" holding the given JSON).
    void Item(const std::string& file, const std::string& json) {
        if (!own_) {
            own_ = true;
            UseOwnAssets();
        }
        WriteAsset("Items/" + file, json);
    }
    // A hat, costume or weapon of a price, shop level and tier, by JSON kind.
    void Piece(const std::string& kind, int id, const std::string& name, int price, int shopLevel = 0,
               const std::string& extra = "") {
        Item(kind + " " + std::to_string(id), R"({"kind": ")" + kind + R"(", "id": )" + std::to_string(id) +
                                                  R"(, "name": ")" + name + R"(", "price": )" +
                                                  std::to_string(price) + R"(, "shopLevel": )" +
                                                  std::to_string(shopLevel) + extra + "}");
    }

    void SetAverageLevel(int level) { SaveData::currentSaveProfile.stats.SetLevels(level); }
    void Tap(eng::Key key) {
        input->Push(eng::InputEvent::KeyDown(key));
        world.Step(1);
        input->Push(eng::InputEvent::KeyUp(key));
        world.Step(1);
    }
    int Logged(const std::string& text) const {
        int n = 0;
        for (const auto& line : eng::Log::Recent())
            if (line.text.find(text) != std::string::npos) ++n;
        return n;
    }

    eng::RenderSystem* renderer = nullptr;
    eng::Input* input = nullptr;

  private:
    bool own_ = false;
};

}  // namespace shop_test
