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

/// The contrast the guidelines ask of normal text, and of the lines and marks of a picture that
/// carry meaning (a path, a symbol, a field's edge).
inline constexpr double ReadableContrast = 4.5;
inline constexpr double VisibleContrast = 3.0;

/// What a colour draws: text, to be read, or a line or mark, to be seen. Every colour the
/// program draws with is made readable or visible on its background by this one rule.
enum class Drawn { Text, Mark };

constexpr double ContrastFor(Drawn drawn)
{
    return drawn == Drawn::Text ? ReadableContrast : VisibleContrast;
}

/// The relative luminance, 0 for black to 1 for white.
double Luminance(Rgb colour);
/// The contrast ratio of two colours, 1 (none) to 21 (black on white), in either order.
double ContrastRatio(Rgb first, Rgb second);

/// The colour itself where it gives the background the contrast of what it draws; else the
/// shade of the same hue, lighter on a dark background and darker on a light one, nearest to the
/// colour that reaches it (black or white where no shade of the hue does).
Rgb ReadableShade(Rgb colour, Rgb background, Drawn drawn = Drawn::Text);

/// The text colour for a field's background: the preferred text where it is readable there,
/// else black or white, whichever contrasts more (black on red and yellow).
Rgb ReadableText(Rgb preferred, Rgb background);

} // namespace varelo
