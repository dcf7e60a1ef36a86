// Every screen a player meets, opened at 4:3, 16:9 and 21:9: each control a player can choose lies
// inside the view once the screen has settled, so nothing is cut off at the screen's edges.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/audio/SoundPlayers.h"
#include "core/input/GamepadSelectable.h"
#include "engine/core/StateResets.h"
#include "engine/testing/PlaySystems.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "profile/SaveData.h"

namespace {

struct Shape {
    const char* name;
    int width, height;
};

constexpr Shape kShapes[] = {{"4:3", 1024, 768}, {"16:9", 1920, 1080}, {"21:9", 2560, 1080}};

// The screens: the ones a player reaches and the look-at scenes that open a screen the way play does.
const char* const kScreens[] = {
    "Title Screen",
    "Create Your Vavo",
    "Salon Visit",
    "Race Results Visit",
    "Shop Visit",
    "Dye Shop Visit",
    "Bag Visit",
    "Shop List Visit",
    "Quest Log Visit",
    "Arcade",
    "Prize Visit",
    "Tournament Results Visit",
    "Tournament Bracket Visit",
};

// A control inside a scrolled list may lie outside the view: its mask clips it until scrolled to.
bool Masked(const eng::Object& o) {
    for (const eng::Object* p = o.Parent(); p; p = p->Parent())
        if (p->Get<eng::Mask>()) return true;
    return false;
}

std::string PathOf(const eng::Object& o) {
    return o.Parent() ? PathOf(*o.Parent()) + "/" + o.name : o.name;
}

class LayoutFitTest : public ::testing::TestWithParam<const char*> {
  protected:
    void SetUp() override { eng::StateResets::ResetAll(); }
    void TearDown() override { eng::StateResets::ResetAll(); }

    // The controls of a screen at one shape that reach outside the view, one line each.
    static std::string ControlsOutside(const std::string& scene, Shape shape) {
        eng::StateResets::ResetAll();
        SaveData::currentSaveProfile = {};
        eng::TestWorld world;
        eng::PlaySystems systems = eng::InstallPlaySystems(world.GetEngine());
        systems.renderer->SetScreenSize(shape.width, shape.height);
        systems.input->SetScreenSize(shape.width, shape.height);
        AddSoundPlayers(world.GetEngine());
        world.LoadScene(scene);
        world.Step(150);  // panels slide in, pop-ups settle

        std::ostringstream out;
        const float slack = 2;  // pixels: rounding at the screen's edge
        for (GamepadSelectable* control : world.GetEngine().FindAll<GamepadSelectable>()) {
            eng::Object& o = control->GetObject();
            if (!control->Enabled() || !control->active || control->parentIsScrollItem || Masked(o)) continue;
            auto* rect = o.Get<eng::RectTransform>();
            eng::Canvas* canvas = eng::Canvas::Of(o);
            if (!rect || !canvas || canvas->renderMode != eng::CanvasRenderMode::ScreenSpaceCamera) continue;
            eng::Rect r = canvas->CanvasToScreenRect(rect->CanvasRect());
            if (r.width <= 0 || r.height <= 0) continue;
            if (r.x < -slack || r.y < -slack || r.x + r.width > shape.width + slack ||
                r.y + r.height > shape.height + slack)
                out << "  " << PathOf(o) << " at (" << r.x << ", " << r.y << ") size (" << r.width << ", "
                    << r.height << ")\n";
        }
        return out.str();
    }
};

TEST_P(LayoutFitTest, EveryControlLiesInsideTheViewAtEachShape) {
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        EXPECT_EQ(ControlsOutside(GetParam(), shape), "")
            << GetParam() << " at " << shape.width << "x" << shape.height;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, LayoutFitTest, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             std::string id;
                             for (const char* c = info.param; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) id += *c;
                             return id;
                         });

}  // namespace
