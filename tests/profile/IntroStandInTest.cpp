/*
 * Loads the IntroCutscene scene, checks that one of its texts says it is not built yet, and that
 * pressing Space leads on to the Overworld scene.
 */
#include "TitleFixture.h"

using title_test::TitleTest;

namespace {
TEST_F(TitleTest, TheIntroStandInSaysSoAndTheActionButtonGoesOnToTheOverworld) {
    world.LoadScene("IntroCutscene");
    world.Step(3);
    bool said = false;
    for (auto* text : world->FindAll<eng::Text>())
        said = said || text->text.find("not built yet") != std::string::npos;
    EXPECT_TRUE(said);
    EXPECT_EQ(world->ActiveSceneName(), "IntroCutscene");
    input->Push(eng::InputEvent::KeyDown(eng::Key::Space));
    EXPECT_TRUE(ReachesScene("Overworld"));
}
}  // namespace
