/*
 * Changes single parts of an object's position, angle or scale and of a body's position or
 * velocity, and adds small vector sums. The single-axis setters read the current value, replace
 * one part and write the whole back, so the other axes keep what they had. Object helpers write
 * the transform, while the Rigidbody2D overloads go through the body. Angles passed in or returned
 * are in degrees.
 */
#include <cmath>

#include "core/util/ExtensionMethods.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/Rigidbody2D.h"

namespace ExtensionMethods {

void SetPos(Object& trans, Vec2 pos) {
    // A 2D position carries no depth, so the object keeps its own z.
    trans.SetPosition({pos.x, pos.y, trans.Position().z});
}
void SetPosX(Object& trans, float x) {
    Vec3 p = trans.Position();
    trans.SetPosition({x, p.y, p.z});
}
void SetPosY(Object& trans, float y) {
    Vec3 p = trans.Position();
    trans.SetPosition({p.x, y, p.z});
}
void SetPosZ(Object& trans, float z) {
    Vec3 p = trans.Position();
    trans.SetPosition({p.x, p.y, z});
}
void SetLocalPos(Object& trans, Vec2 pos) {
    // Counts from the parent, unlike SetPos, which takes world coordinates.
    trans.SetLocalPosition({pos.x, pos.y, trans.LocalPosition().z});
}
void SetLocalPosX(Object& trans, float x) {
    Vec3 p = trans.LocalPosition();
    trans.SetLocalPosition({x, p.y, p.z});
}
void SetLocalPosY(Object& trans, float y) {
    Vec3 p = trans.LocalPosition();
    trans.SetLocalPosition({p.x, y, p.z});
}
void SetLocalPosZ(Object& trans, float z) {
    Vec3 p = trans.LocalPosition();
    trans.SetLocalPosition({p.x, p.y, z});
}
void Move(Object& trans, Vec2 pos) {
    trans.SetPosition(trans.Position() + Vec3{pos.x, pos.y, 0});
}
void MoveX(Object& trans, float x) {
    // The step follows the world's x axis, even if the object is rotated.
    trans.SetPosition(trans.Position() + Vec3{1, 0, 0} * x);
}
void MoveY(Object& trans, float y) {
    trans.SetPosition(trans.Position() + Vec3{0, 1, 0} * y);
}

void Lerp(Object& trans, Vec3 startPosition, Vec3 endPosition, float i) {
    // Both ends are local positions, in the parent's space. Shares outside 0 to 1 stop at the
    // nearer end.
    trans.SetLocalPosition(Vec3::Lerp(startPosition, endPosition, Clamp(i, 0, 1)));
}
void Animate(Object& trans, Vec3 startPosition, Vec3 endPosition, float i,
             const eng::AnimationCurve& animationCurve) {
    // The clamp comes after the curve, so a curve that rises above 1 holds at the end position
    // instead of swinging past it.
    trans.SetLocalPosition(Vec3::Lerp(startPosition, endPosition, Clamp(animationCurve.Evaluate(i), 0, 1)));
}

void PointAt(Object& trans, Vec3 position, float offset) {
    Vec3 own = trans.Position();
    // The angle is measured from the world's x axis, and the offset suits pictures drawn facing
    // another way: a target straight above gives 90, and an offset of -90 turns that into 0.
    float angle = std::atan2(position.y - own.y, position.x - own.x) * kRadToDeg;
    SetRotation(trans, angle + offset);
}
void SetRotation(Object& trans, float z) {
    trans.SetRotation(z);
}
void SetLocalRotation(Object& trans, float z) {
    trans.SetLocalRotation(z);
}
// Turning about z turns the local and the world angle alike, so the x and y angles stay.
void Rotate(Object& trans, float z) {
    trans.SetLocalEuler(trans.LocalEuler() + Vec3{0, 0, z});
}

void SetScale(Object& trans, Vec2 scale) {
    trans.SetLocalScale({scale.x, scale.y, trans.LocalScale().z});
}
void SetScaleX(Object& trans, float x) {
    Vec3 s = trans.LocalScale();
    trans.SetLocalScale({x, s.y, s.z});
}
void SetScaleY(Object& trans, float y) {
    Vec3 s = trans.LocalScale();
    trans.SetLocalScale({s.x, y, s.z});
}
void SetScaleZ(Object& trans, float t) {
    Vec3 s = trans.LocalScale();
    trans.SetLocalScale({s.x, s.y, t});
}
void SetScaleXY(Object& trans, float t) {
    // Leaves z alone, whereas SetScaleXYZ sets it too.
    trans.SetLocalScale({t, t, trans.LocalScale().z});
}
void SetScaleXYZ(Object& trans, float t) {
    trans.SetLocalScale({t, t, t});
}

void ClampPosition(Object& trans, float minX, float maxX, float minY, float maxY, float minZ, float maxZ) {
    Vec3 p = trans.Position();
    // Clamps the world position, each axis on its own; equal limits pin that axis.
    trans.SetPosition({Clamp(p.x, minX, maxX), Clamp(p.y, minY, maxY), Clamp(p.z, minZ, maxZ)});
}

void SetPosX(eng::Rigidbody2D& rb, float x) {
    // Leaves the move to the physics body instead of writing the object's transform.
    rb.MovePosition({x, rb.Position().y});
}
void SetPosY(eng::Rigidbody2D& rb, float y) {
    rb.MovePosition({rb.Position().x, y});
}
void MoveX(eng::Rigidbody2D& rb, float x) {
    Vec2 p = rb.Position();
    rb.MovePosition({p.x + x, p.y});
}
void MoveY(eng::Rigidbody2D& rb, float y) {
    Vec2 p = rb.Position();
    rb.MovePosition({p.x, p.y + y});
}
void SetVelocityX(eng::Rigidbody2D& rb, float x) {
    // Keeps the vertical speed, so changing a run does not stop a fall.
    rb.SetVelocity({x, rb.Velocity().y});
}
void SetVelocityY(eng::Rigidbody2D& rb, float y) {
    rb.SetVelocity({rb.Velocity().x, y});
}

Vec2 Average(std::span<const eng::ContactPoint2D> contacts) {
    Vec2 sum;
    for (const auto& c : contacts) sum += c.point;
    // The caller must pass at least one contact, because the sum is divided by their number.
    return sum / static_cast<float>(contacts.size());
}
Vec2 AverageNormal(std::span<const eng::ContactPoint2D> contacts) {
    Vec2 sum;
    for (const auto& c : contacts) sum += c.normal;
    // The mean of unit normals is generally shorter than 1: (1, 0) and (0, 1) give (0.5, 0.5). It
    // needs at least one contact as well.
    return sum / static_cast<float>(contacts.size());
}
Vec2 Average(std::span<const Vec2> list) {
    // An empty list gives a default vector instead of a division by zero.
    if (list.empty()) return {};
    Vec2 sum;
    for (Vec2 v : list) sum += v;
    return sum / static_cast<float>(list.size());
}

bool IsNear(Vec2 point1, Vec2 point2, float tolerance) {
    // Each axis is tested alone, so the area is a square and not a circle: with a tolerance of 1,
    // an offset of (0.9, 0.9) is near although it is about 1.27 long.
    return std::fabs(point1.x - point2.x) < tolerance && std::fabs(point1.y - point2.y) < tolerance;
}

float ToAngle(Vec2 vector, bool stopNegatives) {
    float angle = std::atan2(vector.y, vector.x) * kRadToDeg;
    // atan2 answers from -180 to 180 degrees: (0, -1) gives -90, or 270 with stopNegatives.
    if (stopNegatives && angle < 0) angle += 360;
    return angle;
}
Vec2 AngleToVector(float angle) {
    float a = angle * kDegToRad;
    return {std::cos(a), std::sin(a)};
}
Vec2 OnUnitCircle(eng::Random& r) {
    // Drawing an angle instead of x and y makes directions equally likely and the length 1.
    float a = r.Range(0.0f, kFullTurn);
    return {std::cos(a), std::sin(a)};
}
Vec2 RandomPoint(const eng::Rect& rect) {
    // Draws from the shared generator, x before y, so each call advances it by two draws for other
    // users as well.
    eng::Random& r = eng::GlobalRandom();
    float x = r.Range(-rect.width / 2, rect.width / 2);
    float y = r.Range(-rect.height / 2, rect.height / 2);
    // The offsets reach half a side each way from the centre: a width of 4 gives x from -2 to 2
    // around it.
    return rect.Center() + Vec2{x, y};
}

}  // namespace ExtensionMethods
