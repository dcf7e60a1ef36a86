#pragma once
// A soft, wobbling coin: a main body in the middle and a ring of small parts around it, each with
// a circle collider and a body of its own, joined to the middle and to their neighbours by springs.
// One sprite is stretched over the ring every frame, so the coin squashes where it hits.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vec.h"

namespace eng {
class Engine;
class Mesh;
class MeshRenderer;
class Object;
class Rigidbody2D;
class Sprite;
}  // namespace eng

class SoftCoin : public eng::Behaviour {
    ENG_BEHAVIOUR(SoftCoin)
  public:
    float radius = 0.45f;
    int partCount = 10;
    float partRadius = 0.12f;
    float springHertz = 6, springDamping = 0.4f;
    eng::Ref<eng::MeshRenderer> skin;  // drawn in world space, on an object of its own

    // Makes the middle body, the ring and the skin showing `sprite` (ring of `parts` parts).
    static SoftCoin* Build(eng::Engine& e, eng::Object* parent, const std::string& name,
                           std::shared_ptr<eng::Sprite> sprite, float radius, int parts, int sortingOrder);

    // The middle body first, then the parts.
    std::vector<eng::Rigidbody2D*> Bodies() const;
    eng::Rigidbody2D* Main() const;
    void SetKinematic(bool kinematic);
    void SetVelocity(eng::Vec2 velocity);
    void SetGravityScale(float scale);
    void SetMass(float mass);
    // Kinematic and still: the coin stops where it is and pays nothing more.
    void Freeze();
    // Back into its round shape around the middle (after a teleport).
    void Reshape();
    void SetSprite(std::shared_ptr<eng::Sprite> sprite);
    void ShowSkin(bool show);
    // The skin's outline, the middle first, in world units (what the drawing follows).
    std::vector<eng::Vec2> Outline() const;

    void LateUpdate() override;
    void OnDestroy() override;

  private:
    std::vector<eng::ObjectRef> parts_;
    std::shared_ptr<eng::Mesh> mesh_;
    std::shared_ptr<eng::Sprite> sprite_;
    void UpdateSkin();
};
