#pragma once
// The game's shared little operations, so behaviours do not write the same vector arithmetic again.
// Each takes its receiver first: ExtensionMethods::SetPosX(object, 3), Round(value, 0.5f).
// Setters take single-precision numbers; a double argument narrows to single precision first,
// which is all the double forms ever did. Angles are in degrees; rotations are about z only.
#include <cmath>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/Random.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec.h"

namespace eng {
class Rigidbody2D;
class SpriteRenderer;
class Renderer;
class Camera;
class Canvas;
struct ContactPoint2D;
}  // namespace eng

namespace ExtensionMethods {

using eng::Color;
using eng::Color32;
using eng::Object;
using eng::Vec2;
using eng::Vec3;

constexpr float kRadToDeg = 57.29578f;
constexpr float kDegToRad = 0.017453292f;
constexpr float kFullTurn = 6.2831855f;

// ---- transforms: world position unless "Local"; scale is always local ----
void SetPos(Object& trans, Vec2 pos);  // keeps z
void SetPosX(Object& trans, float x);
void SetPosY(Object& trans, float y);
void SetPosZ(Object& trans, float z);
void SetLocalPos(Object& trans, Vec2 pos);
void SetLocalPosX(Object& trans, float x);
void SetLocalPosY(Object& trans, float y);
void SetLocalPosZ(Object& trans, float z);
void Move(Object& trans, Vec2 pos);
void MoveX(Object& trans, float x);
void MoveY(Object& trans, float y);
// Local position along the segment at i (clamped), or at the curve's value at i (clamped).
void Lerp(Object& trans, Vec3 startPosition, Vec3 endPosition, float i);
void Animate(Object& trans, Vec3 startPosition, Vec3 endPosition, float i,
             const eng::AnimationCurve& animationCurve);
// Turns the object so its x axis points at `position`, plus `offset` degrees.
void PointAt(Object& trans, Vec3 position, float offset);
void SetRotation(Object& trans, float z);       // world angles become (0, 0, z)
void SetLocalRotation(Object& trans, float z);  // local angles become (0, 0, z)
void Rotate(Object& trans, float z);            // adds to z, keeps the x and y angles
void SetScale(Object& trans, Vec2 scale);       // keeps z
void SetScaleX(Object& trans, float x);
void SetScaleY(Object& trans, float y);
void SetScaleZ(Object& trans, float t);
void SetScaleXY(Object& trans, float t);
void SetScaleXYZ(Object& trans, float t);
// Pass -1e9 and 1e9 for an axis that must not be touched.
void ClampPosition(Object& trans, float minX, float maxX, float minY, float maxY, float minZ, float maxZ);

// ---- 2D bodies: positions arrive at the next physics step, velocities change at once ----
void SetPosX(eng::Rigidbody2D& rb, float x);
void SetPosY(eng::Rigidbody2D& rb, float y);
void MoveX(eng::Rigidbody2D& rb, float x);
void MoveY(eng::Rigidbody2D& rb, float y);
void SetVelocityX(eng::Rigidbody2D& rb, float x);
void SetVelocityY(eng::Rigidbody2D& rb, float y);

// ---- vectors and geometry ----
// Contact lists come from contact reports and are never empty.
Vec2 Average(std::span<const eng::ContactPoint2D> contacts);
Vec2 AverageNormal(std::span<const eng::ContactPoint2D> contacts);  // not re-normalised
Vec2 Average(std::span<const Vec2> list);                           // (0, 0) when empty
// A square box, not a circle; both differences strictly inside.
bool IsNear(Vec2 point1, Vec2 point2, float tolerance);
constexpr Vec2 FlipX(Vec2 vec) {
    return {-vec.x, vec.y};
}
constexpr Vec3 FlipX(Vec3 vec) {
    return {-vec.x, vec.y, vec.z};
}
constexpr Vec2 FlipY(Vec2 vec) {
    return {vec.x, -vec.y};
}
constexpr Vec3 FlipY(Vec3 vec) {
    return {vec.x, -vec.y, vec.z};
}
constexpr Vec3 SetY(Vec3 vec, float y) {
    return {vec.x, y, vec.z};
}
constexpr Vec2 SetY(Vec2 vec, float y) {
    return {vec.x, y};
}
constexpr Vec2 AddY(Vec2 vec, float yDif) {
    return {vec.x, vec.y + yDif};
}
// -180..180, or 0 up to 360 with `stopNegatives`.
float ToAngle(Vec2 vector, bool stopNegatives);
Vec2 AngleToVector(float angle);
Vec2 OnUnitCircle(eng::Random& r = eng::GlobalRandom());
Vec2 RandomPoint(const eng::Rect& rect);

// ---- numbers (a rounding step is never 0) ----
constexpr float Min(float f, float other) {
    return f < other ? f : other;
}
constexpr float Max(float f, float other) {
    return f > other ? f : other;
}
constexpr float Clamp(float f, float min, float max) {
    return f < min ? min : (f > max ? max : f);
}
constexpr float Abs(float value) {
    return value < 0 ? -value : value;
}
constexpr float Sign(float value) {
    return value == 0 ? 0.0f : (value < 0 ? -1.0f : 1.0f);
}
constexpr int SignInt(float value) {
    return value == 0 ? 0 : (value < 0 ? -1 : 1);
}
constexpr float ToFloat(int integer) {
    return static_cast<float>(integer);
}
// To the nearest multiple of the step, an exact half of a step going to the even multiple.
float Round(float value, float toTheNearest);
int RoundToInt(float value, int toTheNearest);
float Floor(float value, float toTheNearest);
float Ceil(float value, float toTheNearest);
int FloorToInt(float value, int toTheNearest);
int CeilToInt(float value, int toTheNearest);
// The closest option, the earlier one on a tie; `options` is never empty.
float RoundToClosest(float value, std::span<const float> options);
// The closest option strictly above `value`; there is always one.
float CeilToClosest(float value, std::span<const float> options);

// ---- colours ----
// For anything drawn with a colour: sprite renderers, images, raw images and labels.
template <typename Tinted>
requires requires(Tinted& t) {
    t.color.a;
}
void SetAlpha(Tinted& sr, float t) {  // alpha kept as it comes, not clamped
    sr.color = sr.color.WithAlpha(t);
}
// One frame of a fade toward `target`, `speed` alpha per second of real time.
template <typename Tinted>
requires requires(Tinted& t) {
    t.color.a;
}
void MoveAlpha(Tinted& sr, float target, float speed) {
    float step = eng::Time::unscaledDeltaTime() * speed;
    float a = sr.color.a;
    SetAlpha(sr, std::fabs(target - a) < step ? target : a + step * Sign(target - a));
}
float Hue(Color colour);
float Saturation(Color colour);
float Value(Color colour);
constexpr bool IsEqualTo(Color32 me, Color32 other) {
    return me.r == other.r && me.g == other.g && me.b == other.b;
}
std::string ColorToHex(Color32 c);  // "FF8000": no '#', no alpha
std::string ColorToHex(Color c);
// Reads the first six hexadecimal digits; alpha is 1.
Color HexToColor(Color c, std::string_view hex);
std::string ToPrettyString(Color c);  // "red", "grey", "brown", ...
void Log(Color32 c);
void Log(Color c);
// Logs a JSON text with every quoted part tinted navy.
void LogJSON(std::string_view input);

// ---- text ----
// Replaces "{0}", "{1}", ... in that order by the given texts.
std::string Place(std::string_view s, std::span<const std::string> o);
template <typename... Values>
std::string Place(std::string_view s, const Values&... values);
std::string ReplaceMany(std::string_view s, std::string_view replacement,
                        std::span<const std::string> searchValues);
std::string Capitalise(std::string_view s);  // "hELLO wORLD" -> "Hello world"
// The text form of a value as placeholders show it: shortest round-trip for numbers.
std::string TextForm(std::string_view v);
std::string TextForm(long long v);
std::string TextForm(float v);
std::string TextForm(double v);
std::string TextForm(bool v);

// ---- scene objects and children ----
inline void Activate(Object& g) {
    g.SetActive(true);
}
inline void Deactivate(Object& g) {
    g.SetActive(false);
}
Object* GetChild(const Object& g, int id);                 // direct child by index, null when out of range
Object* GetChild(const Object& g, std::string_view name);  // first direct child named exactly so
std::vector<Object*> GetChildren(const Object& trans);
void ShowAndHideOthers(const std::vector<Object*>& list, int id);
eng::SpriteRenderer* GetSpriteRenderer(const Object& rt);
// Scales the renderer's object so its sprite covers width by height world units.
void ScaleToSize(eng::SpriteRenderer& s, float width, float height, bool keepAspectRatio);

// ---- screen and viewport (world points come back with z = 0) ----
Vec3 GetWorldMousePosition(const eng::Camera& c);
Vec3 BottomLeft(const eng::Camera& c);
Vec3 TopRight(const eng::Camera& c);
bool IsOffScreen(const eng::Camera& c, Vec3 point);  // edges count as on screen
bool IsOffScreen(const eng::Camera& c, const eng::Renderer& r);
Vec3 ClampPosition(const eng::Camera& c, Vec3 position);
// Canvas units of a canvas `canvasSize` across, from its centre, through the main camera.
Vec2 WorldToCanvasPosition(Vec2 canvasSize, Vec2 worldPosition);
Vec2 CanvasToWorldPosition(Vec2 canvasSize, Vec2 canvasPosition);
Vec2 CanvasToViewportPosition(Vec2 canvasSize, Vec2 canvasPosition);
// Measured from the canvas's lower-left corner, so not the inverse of CanvasToViewportPosition.
Vec2 ViewportToCanvasPosition(Vec2 canvasSize, Vec2 viewportPosition);
Vec2 WorldToCanvasPosition(const eng::Canvas& canvas, Vec2 worldPosition);
Vec2 CanvasToWorldPosition(const eng::Canvas& canvas, Vec2 canvasPosition);
Vec2 CanvasToViewportPosition(const eng::Canvas& canvas, Vec2 canvasPosition);
Vec2 ViewportToCanvasPosition(const eng::Canvas& canvas, Vec2 viewportPosition);

// ---- curves ----
eng::AnimationCurve EaseIn();   // slow start, fast end
eng::AnimationCurve EaseOut();  // fast start, slow end

}  // namespace ExtensionMethods

#include "core/util/ExtensionLists.h"

template <typename... Values>
std::string ExtensionMethods::Place(std::string_view s, const Values&... values) {
    auto form = [](const auto& v) {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, bool>)
            return TextForm(v);
        else if constexpr (std::is_integral_v<V>)
            return TextForm(static_cast<long long>(v));
        else if constexpr (std::is_same_v<V, float>)
            return TextForm(v);
        else if constexpr (std::is_floating_point_v<V>)
            return TextForm(static_cast<double>(v));
        else
            return TextForm(std::string_view(v));
    };
    const std::vector<std::string> texts{form(values)...};
    return Place(s, std::span<const std::string>(texts));
}
