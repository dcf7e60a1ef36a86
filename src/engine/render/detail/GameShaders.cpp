// The game's named shaders, each with a look of its own. Parameters the game sets by name are the
// uniforms of the same names; anything left unset reads as zero.
#include "engine/render/detail/ShaderLibrary.h"

namespace eng::detail {

void RegisterGameShaders(const std::function<void(ShaderSource)>& add) {
    // The backdrop behind the image, blurred over "_Size" pixels (0 is sharp) and tinted by the
    // image colour; the image's own alpha shapes the panel.
    add({"Custom/BLUR", R"(
uniform float _Size;
void main() {
    vec4 shape = texture(_MainTex, vUV);
    vec4 tint = vColor * _Color;
    vec3 sum = Grab(vScreenUV).rgb;
    float total = 1.0;
    if (_Size > 0.01) {
        // A golden-angle spiral of taps covers the disc evenly with few samples.
        for (int i = 1; i < 40; ++i) {
            float r = sqrt(float(i) / 40.0);
            float a = float(i) * 2.39996;
            vec2 offset = vec2(cos(a), sin(a)) * r * _Size * _ScreenParams.zw;
            float w = 1.0 - r * 0.6;
            sum += Grab(vScreenUV + offset).rgb * w;
            total += w;
        }
    }
    // Frosted glass: the blurred backdrop, lifted toward white and tinted.
    vec3 frosted = mix(sum / total, vec3(1.0), 0.22) * tint.rgb;
    fragColor = vec4(frosted, 1.0) * shape.a * tint.a;
}
)",
         BlendMode::Alpha, true});

    // The lighter backdrop: a dozen taps, and the tint added on top instead of multiplied in.
    add({"Additive Custom", R"(
uniform float _Size;
void main() {
    vec4 shape = texture(_MainTex, vUV);
    vec4 tint = vColor * _Color;
    vec3 sum = Grab(vScreenUV).rgb;
    float total = 1.0;
    if (_Size > 0.01) {
        for (int i = 0; i < 12; ++i) {
            float a = float(i) * 0.5236;
            float r = (i % 2 == 0) ? 1.0 : 0.5;
            sum += Grab(vScreenUV + vec2(cos(a), sin(a)) * r * _Size * _ScreenParams.zw).rgb;
            total += 1.0;
        }
    }
    vec3 c = sum / total + tint.rgb * 0.12;
    fragColor = vec4(min(c, 1.0), 1.0) * shape.a * tint.a;
}
)",
         BlendMode::Alpha, true});

    // "_HSVAAdjust": x turns the hue (whole turns), y and z add to saturation and value, w to alpha.
    add({"Custom/HueRotate", R"(
uniform vec4 _HSVAAdjust;
void main() {
    vec4 s = Straight(texture(_MainTex, vUV));
    vec3 hsv = RgbToHsv(s.rgb);
    hsv.x = fract(hsv.x + _HSVAAdjust.x);
    hsv.yz = clamp(hsv.yz + _HSVAAdjust.yz, 0.0, 1.0);
    vec4 c = vec4(HsvToRgb(hsv), clamp(s.a + _HSVAAdjust.w, 0.0, 1.0) * step(0.0001, s.a));
    fragColor = Tint(Premultiply(c), vColor * _Color);
}
)"});

    // "_HueShift" 0..1 moves every hue; "_Saturation" adds to saturation; "_Variance" spreads the
    // hue across the image.
    add({"Custom/HueShift", R"(
uniform float _HueShift;
uniform float _Saturation;
uniform float _Variance;
void main() {
    vec4 s = Straight(texture(_MainTex, vUV));
    vec3 hsv = RgbToHsv(s.rgb);
    hsv.x = fract(hsv.x + _HueShift + _Variance * (vRawUV.x + vRawUV.y) * 0.5);
    hsv.y = clamp(hsv.y + _Saturation, 0.0, 1.0);
    fragColor = Tint(Premultiply(vec4(HsvToRgb(hsv), s.a)), vColor * _Color);
}
)"});

    // A four-cornered shape: "_P0".."_P3" are the corners in the sprite's own units, with the
    // sprite's centre at the origin and its sides one unit long. They come lower-left, upper-left,
    // lower-right, upper-right (the shape behaviour's order), so the outline runs 0, 1, 3, 2.
    add({"Custom/Shape", R"(
uniform vec4 _P0;
uniform vec4 _P1;
uniform vec4 _P2;
uniform vec4 _P3;
float SegmentDistance(vec2 p, vec2 a, vec2 b) {
    vec2 ab = b - a;
    float t = clamp(dot(p - a, ab) / max(dot(ab, ab), 1e-8), 0.0, 1.0);
    return length(p - a - ab * t);
}
void main() {
    vec2 p = vRawUV - 0.5;
    vec2 c[4] = vec2[4](_P0.xy, _P1.xy, _P3.xy, _P2.xy);
    bool inside = false;
    float d = 1e9;
    for (int i = 0; i < 4; ++i) {
        vec2 a = c[i], b = c[(i + 1) % 4];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
        d = min(d, SegmentDistance(p, a, b));
    }
    float pixel = max(length(fwidth(p)), 1e-5);
    float cover = clamp(0.5 + (inside ? d : -d) / pixel, 0.0, 1.0);
    fragColor = Tint(texture(_MainTex, vUV), vColor * _Color) * cover;
}
)"});

    // The logo shows only inside the eight drops of "_Drops" (world x, y, radius); "_Exposure" 1
    // burns it to white, 0 leaves its colours.
    add({"Custom/LogoDrops", R"(
uniform vec4 _Drops[8];
uniform float _Exposure;
void main() {
    float cover = 0.0;
    for (int i = 0; i < 8; ++i) {
        float r = _Drops[i].z;
        if (r <= 0.0) continue;
        float d = distance(vWorld, _Drops[i].xy);
        float edge = max(fwidth(d), 1e-4);
        cover = max(cover, clamp((r - d) / edge + 0.5, 0.0, 1.0));
    }
    vec4 c = Tint(texture(_MainTex, vUV), vColor * _Color);
    c.rgb = mix(c.rgb, vec3(c.a), clamp(_Exposure, 0.0, 1.0));
    fragColor = c * cover;
}
)"});

    // A rainbow that runs along the border image, moved by "_HueShift" and time.
    add({"Custom/RainbowBorder", R"(
uniform float _HueShift;
void main() {
    vec4 s = Straight(texture(_MainTex, vUV));
    float hue = fract((vRawUV.x + vRawUV.y) * 0.5 + _HueShift + _UTime * 0.2);
    vec3 rainbow = HsvToRgb(vec3(hue, 0.55, 1.0));
    fragColor = Tint(Premultiply(vec4(rainbow * max(s.rgb, vec3(0.35)), s.a)), vColor * _Color);
}
)"});

    // Fog over a map: "_Pixels" holds one texel a cell (alpha above one half is cleared ground),
    // "_VavoPosition" the duck's offset from the map centre, which clears a little ring around it.
    add({"Custom/FogCover", R"(
uniform sampler2D _Pixels;
uniform vec4 _VavoPosition;
void main() {
    float cleared = smoothstep(0.497, 0.503, texture(_Pixels, vRawUV).a);
    float nearDuck = 1.0 - smoothstep(0.04, 0.09, distance(vRawUV, vec2(0.5) + _VavoPosition.xy));
    float fog = (1.0 - cleared) * (1.0 - nearDuck);
    float cloud = Noise(vRawUV * 9.0 + vec2(_Time * 0.03, 0.0)) * 0.6 + Noise(vRawUV * 23.0) * 0.4;
    vec3 colour = mix(vec3(0.80, 0.84, 0.93), vec3(0.62, 0.68, 0.82), cloud);
    vec4 tint = vColor * _Color;
    fragColor = vec4(colour * tint.rgb, 1.0) * fog * tint.a * texture(_MainTex, vUV).a;
}
)"});

    // Cave darkness in the tint colour, pierced by up to fifty lights: "_Lights" entries are
    // (x, y, 1 - range, 10 - brightness) in world units, "_LightCount" how many are used.
    add({"Custom/CaveDarkness", R"(
uniform vec4 _Lights[50];
uniform float _LightCount;
void main() {
    float light = 0.0;
    int count = int(_LightCount + 0.5);
    for (int i = 0; i < 50; ++i) {
        if (i >= count) break;
        vec4 l = _Lights[i];
        float range = max(1.0 - l.z, 0.01);
        float brightness = clamp((10.0 - l.w) / 10.0, 0.0, 2.0);
        float d = distance(vWorld, l.xy);
        float falloff = 1.0 - smoothstep(range * 0.3, range, d);
        light += falloff * brightness;
    }
    vec4 tint = vColor * _Color;
    float dark = clamp(1.0 - light, 0.0, 1.0);
    fragColor = vec4(tint.rgb, 1.0) * tint.a * dark * texture(_MainTex, vUV).a;
}
)"});

    // Bends what lies behind the image by the red and green of "_DistortionGuide" (scrolled by
    // its texture offset), "_DistortionAmount" strong.
    add({"Custom/ScreenDistortion", R"(
uniform sampler2D _DistortionGuide;
uniform vec4 _DistortionGuide_ST;
uniform float _DistortionAmount;
void main() {
    vec2 guide = texture(_DistortionGuide, vRawUV * _DistortionGuide_ST.xy + _DistortionGuide_ST.zw).rg * 2.0 - 1.0;
    vec3 behind = Grab(vScreenUV + guide * _DistortionAmount * 0.04).rgb;
    vec4 tint = vColor * _Color;
    fragColor = vec4(behind * tint.rgb, 1.0) * texture(_MainTex, vUV).a * tint.a;
}
)",
         BlendMode::Alpha, true});

    // A wheel smeared around its centre over "angle" degrees; the wheel must be a whole image.
    add({"Custom/WheelBlur", R"(
uniform float angle;
void main() {
    vec2 d = vUV - 0.5;
    float spread = radians(clamp(angle, 0.0, 90.0));
    vec4 sum = vec4(0.0);
    for (int i = 0; i < 16; ++i) {
        float t = (float(i) / 15.0 - 0.5) * spread;
        float c = cos(t), s = sin(t);
        sum += texture(_MainTex, 0.5 + vec2(c * d.x - s * d.y, s * d.x + c * d.y));
    }
    fragColor = Tint(sum / 16.0, vColor * _Color);
}
)"});
}

}  // namespace eng::detail
