// The rooftops with one of the older runners on them, for the scenes that still carry one.
#include "engine/core/Scene.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/ScreenSetup.h"
#include "looks/VavoGraphics.h"
#include "training/Ragdoll.h"
#include "training/terrain/TerrainBuilder.h"
#include "trainings/speed/SpeedPro.h"
#include "trainings/speed/SpeedProOlder.h"
#include "trainings/speed/SpeedProPieces.h"

// Builds the runner's body and the rooftop course, then fits the body with the one runner
// behaviour that `which` selects. All three share the body, the course and the ground mask; they
// differ in tuning and in who drives the camera. SpeedProTest switches the course's follower off
// and uses its own, while the other two give that follower the duck to track. The body is returned
// in each case.
eng::Object* BuildSpeedProOlderWorld(eng::Engine& e, const eng::ScreenSetup& screen,
                                     SpeedProOlderKind which) {
    VavoGraphics* rig = nullptr;
    eng::Object* body = speedpro::BuildRunnerBody(e, rig);
    auto* rb = body->Get<eng::Rigidbody2D>();
    // Narrows the runners' default of all layers to the roofs and crates, so ground checks with
    // this mask pass over the duck's own layer.
    const eng::LayerMask ground = eng::LayerBit(speedpro::kGroundLayer);
    SpeedProCourse course = BuildSpeedProCourse(e, screen);
    eng::Object& camera = course.camera->GetObject();
    switch (which) {
        case SpeedProOlderKind::test: {
            auto* runner = body->AddBehaviour<SpeedProTest>();
            runner->groundLayers = ground;
            runner->stars = speedpro::kStarsTemplate;
            runner->theCamera.Bind(&camera);
            eng::Object* hitBox = e.CreateObject("Slide Hit Box", body);
            // A child of the body, so the point stays ahead of the duck and turns with it.
            hitBox->SetLocalPosition({1.6f, -0.6f, 0});
            runner->hitBoxSliding.Bind(hitBox);
            runner->faceME.Bind(e.CreateObject("Face Me"));
            runner->head.Bind(&rig->GetObject());
            auto* ragdoll = body->AddBehaviour<Ragdoll>();
            ragdoll->rb = eng::Ref<eng::Rigidbody2D>(rb);
            ragdoll->behaviours = {eng::Ref<eng::Behaviour>(runner)};
            // This runner brings its own camera.
            course.camera->SetEnabled(false);
            camera.AddBehaviour<SpeedProCamera>()->vavo.Bind(body);
            break;
        }
        case SpeedProOlderKind::vavo: {
            auto* runner = body->AddBehaviour<SpeedProVavo>();
            runner->groundLayers = ground;
            // Both ends are 1.03, so one stride runs into the next without a jump; the dip to 0.97
            // comes at mid-stride.
            runner->runningVelocityCurve = {{0, 1.03f}, {0.5f, 0.97f}, {1, 1.03f}};
            runner->theCamera.Bind(&camera);
            course.camera->vavo.Bind(body);
            break;
        }
        case SpeedProOlderKind::vavo2: {
            auto* runner = body->AddBehaviour<SpeedProVavo2>();
            runner->groundLayers = ground;
            runner->theCamera.Bind(&camera);
            rb->SetGravityScale(3.5f);
            course.camera->vavo.Bind(body);
            break;
        }
    }
    return body;
}
