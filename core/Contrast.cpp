#include "Contrast.h"

#include <algorithm>
#include <cmath>

namespace varelo {

namespace {

constexpr Rgb Black{0, 0, 0};
constexpr Rgb White{255, 255, 255};

double linear(std::uint8_t channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

std::uint8_t channelOf(double value)
{
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0, 1.0) * 255.0));
}

// The colour mixed towards an end colour (black or white) by a share of 0 to 1: the hue stays,
// only its lightness moves.
Rgb towards(Rgb colour, Rgb end, double share)
{
    const auto mix = [share](std::uint8_t from, std::uint8_t to) {
        return channelOf((from + (to - from) * share) / 255.0);
    };
    return {mix(colour.Red, end.Red), mix(colour.Green, end.Green), mix(colour.Blue, end.Blue)};
}

} // namespace

double Luminance(Rgb colour)
{
    return 0.2126 * linear(colour.Red) + 0.7152 * linear(colour.Green) +
           0.0722 * linear(colour.Blue);
}

double ContrastRatio(Rgb first, Rgb second)
{
    const double a = Luminance(first);
    const double b = Luminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

Rgb ReadableShade(Rgb colour, Rgb background)
{
    if (ContrastRatio(colour, background) >= ReadableContrast)
        return colour;
    // Away from the background's own lightness: the contrast then only grows with the share,
    // so the least share that reaches it is found by halving.
    const Rgb end = Luminance(background) < 0.18 ? White : Black;
    if (ContrastRatio(end, background) < ReadableContrast)
        return ReadableText(colour, background);
    double low = 0;
    double high = 1;
    for (int step = 0; step < 20; ++step) {
        const double mid = (low + high) / 2;
        (ContrastRatio(towards(colour, end, mid), background) >= ReadableContrast ? high : low) =
            mid;
    }
    return towards(colour, end, high);
}

Rgb ReadableText(Rgb preferred, Rgb background)
{
    if (ContrastRatio(preferred, background) >= ReadableContrast)
        return preferred;
    return ContrastRatio(Black, background) >= ContrastRatio(White, background) ? Black : White;
}

} // namespace varelo
