#pragma once

#include <cstdint>

/// Whether a colour can be read on a background, and the nearest readable shade when it cannot,
/// by the relative luminance and contrast ratio of the web's accessibility guidelines.
namespace varelo {

struct Rgb
{
    std::uint8_t Red = 0;
    std::uint8_t Green = 0;
    std::uint8_t Blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

/// The contrast the guidelines ask of normal text.
inline constexpr double ReadableContrast = 4.5;

/// The relative luminance, 0 for black to 1 for white.
double Luminance(Rgb colour);
/// The contrast ratio of two colours, 1 (none) to 21 (black on white), in either order.
double ContrastRatio(Rgb first, Rgb second);

/// The colour itself where it gives the background at least ReadableContrast; else the shade of
/// the same hue, lighter on a dark background and darker on a light one, nearest to the colour
/// that reaches it (black or white where no shade of the hue does).
Rgb ReadableShade(Rgb colour, Rgb background);

/// The text colour for a field's background: the preferred text where it is readable there,
/// else black or white, whichever contrasts more (black on red and yellow).
Rgb ReadableText(Rgb preferred, Rgb background);

} // namespace varelo
