/*
 * Holds GLSL sources as strings and hands the named ones to a callback. The shaders registered
 * here are only a short main that leans on the prelude, which is why they use vUV, _MainTex and
 * Tint without declaring them. PostEffectFragment stands apart: it brings its own #version, inputs
 * and output.
 */
#include "engine/render/detail/ShaderLibrary.h"

namespace eng::detail {

// Textures hold premultiplied colour; tints stay straight until they meet a texel.
const char* SpriteVertexSource() {
    // u_ViewX and u_ViewY are the rows of a 2D transform: xy turns and scales the position, z
    // moves it. vScreenUV maps the resulting -1..1 to 0..1, and vRawUV leaves out the _MainTex_ST
    // scale and offset.
    return R"(#version 330 core
layout(location = 0) in vec2 a_Position;
layout(location = 1) in vec2 a_UV;
layout(location = 2) in vec4 a_Color;
uniform vec3 u_ViewX;
uniform vec3 u_ViewY;
uniform vec4 _MainTex_ST;
out vec2 vUV;
out vec2 vRawUV;
out vec4 vColor;
out vec2 vWorld;
out vec2 vScreenUV;
void main() {
    vec2 ndc = vec2(dot(u_ViewX.xy, a_Position) + u_ViewX.z, dot(u_ViewY.xy, a_Position) + u_ViewY.z);
    gl_Position = vec4(ndc, 0.0, 1.0);
    vRawUV = a_UV;
    vUV = a_UV * _MainTex_ST.xy + _MainTex_ST.zw;
    vColor = a_Color;
    vWorld = a_Position;
    vScreenUV = ndc * 0.5 + 0.5;
}
)";
}

const char* FragmentPrelude() {
    return R"(#version 330 core
in vec2 vUV;
in vec2 vRawUV;
in vec4 vColor;
in vec2 vWorld;
in vec2 vScreenUV;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
uniform vec4 _Color;
uniform float _Time;
uniform float _UTime;
uniform vec4 _ScreenParams;
uniform sampler2D _GrabTex;
uniform vec4 u_GrabRect;
out vec4 fragColor;

vec4 Tint(vec4 texel, vec4 tint) { return texel * vec4(tint.rgb * tint.a, tint.a); }
vec4 Straight(vec4 p) { return p.a > 0.0001 ? vec4(p.rgb / p.a, p.a) : vec4(0.0); }
vec4 Premultiply(vec4 s) { return vec4(s.rgb * s.a, s.a); }
vec4 Grab(vec2 screenUV) { return texture(_GrabTex, u_GrabRect.xy + screenUV * u_GrabRect.zw); }
vec3 RgbToHsv(vec3 c) {
    vec4 K = vec4(0.0, -1.0 / 3.0, 2.0 / 3.0, -1.0);
    vec4 p = mix(vec4(c.bg, K.wz), vec4(c.gb, K.xy), step(c.b, c.g));
    vec4 q = mix(vec4(p.xyw, c.r), vec4(c.r, p.yzx), step(p.x, c.r));
    float d = q.x - min(q.w, q.y);
    return vec3(abs(q.z + (q.w - q.y) / (6.0 * d + 1e-10)), d / (q.x + 1e-10), q.x);
}
vec3 HsvToRgb(vec3 c) {
    vec3 p = abs(fract(c.xxx + vec3(1.0, 2.0 / 3.0, 1.0 / 3.0)) * 6.0 - 3.0);
    return c.z * mix(vec3(1.0), clamp(p - 1.0, 0.0, 1.0), c.y);
}
float Hash(vec2 p) { return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453); }
float Noise(vec2 p) {
    vec2 i = floor(p), f = fract(p);
    vec2 u = f * f * (3.0 - 2.0 * f);
    return mix(mix(Hash(i), Hash(i + vec2(1, 0)), u.x), mix(Hash(i + vec2(0, 1)), Hash(i + vec2(1, 1)), u.x), u.y);
}
#line 1
)";
}

const char* PostEffectFragment() {
    // _Saturation 0 keeps the colours and -100 gives grey. Red and blue are read on opposite sides
    // of green, further apart towards the edges: with _Fringe 1, a corner shifts by 0.5 * 0.5 *
    // 0.09 = 0.0225 on each axis.
    return R"(#version 330 core
in vec2 vUV;
uniform sampler2D _MainTex;
uniform float _Saturation;
uniform float _Vignette;
uniform float _Fringe;
uniform vec4 _ScreenParams;
out vec4 fragColor;
void main() {
    vec2 fromCentre = vUV - 0.5;
    vec2 shift = fromCentre * dot(fromCentre, fromCentre) * _Fringe * 0.09;
    vec3 c = vec3(texture(_MainTex, vUV - shift).r, texture(_MainTex, vUV).g, texture(_MainTex, vUV + shift).b);
    float grey = dot(c, vec3(0.299, 0.587, 0.114));
    c = max(mix(vec3(grey), c, 1.0 + _Saturation / 100.0), 0.0);
    vec2 squared = fromCentre * vec2(_ScreenParams.x / _ScreenParams.y, 1.0);
    float rim = smoothstep(0.45, 1.15, length(squared));
    c *= 1.0 - _Vignette * rim * 0.85;
    fragColor = vec4(c, 1.0);
}
)";
}

void RegisterBuiltinShaders(const std::function<void(ShaderSource)>& add) {
    add({"Sprites/Default", R"(
void main() { fragColor = Tint(texture(_MainTex, vUV), vColor * _Color); }
)"});

    // The code matches Sprites/Default; only the blend mode differs.
    add({"Particles/Additive", R"(
void main() { fragColor = Tint(texture(_MainTex, vUV), vColor * _Color); }
)",
         BlendMode::Additive});

    // A discarded fragment writes neither colour nor stencil, so only texels above the cutoff
    // leave a mark.
    add({"Hidden/SpriteMask", R"(
uniform float u_AlphaCutoff;
void main() {
    if (texture(_MainTex, vUV).a <= u_AlphaCutoff) discard;
    fragColor = vec4(0.0);
}
)"});

    RegisterGameShaders(add);
}

void RegisterBuiltinMaterials(const std::function<void(std::string, std::string_view)>& add) {
    add("RainbowBorder", "Custom/RainbowBorder");
}

}  // namespace eng::detail
