#pragma once
// The shared look: tinted layers are drawn in greys (a multiply tint turns white into the chosen
// colour and the greys into its shades); untinted layers carry their own colours and a warm ink.
namespace art::style {

inline constexpr const char* kBase = "#ffffff";       // tinted: the colour itself
inline constexpr const char* kShade = "#dedede";      // tinted: form shadow
inline constexpr const char* kShadeDeep = "#b8b8b8";  // tinted: deep shadow, inner lines of fabric
inline constexpr const char* kLine = "#4a4a4a";       // tinted: outline, becomes a dark shade of the tint
inline constexpr const char* kInk = "#3a2a24";        // untinted: outline
inline constexpr const char* kBlack = "#1d1a1a";      // pupils
inline constexpr const char* kWhite = "#ffffff";

inline constexpr double kOutline = 0.065;  // silhouettes
inline constexpr double kDetail = 0.045;   // inner edges, small parts
inline constexpr double kFine = 0.03;      // seams, strands

// Beak and feet.
inline constexpr const char* kBill = "#ffa62b";
inline constexpr const char* kBillShade = "#f07f12";
inline constexpr const char* kBillLight = "#ffd27a";
inline constexpr const char* kBillInk = "#8a3e0c";
inline constexpr const char* kBlush = "#ff7d93";

}  // namespace art::style
