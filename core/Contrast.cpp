#include "Contrast.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace varelo {

namespace {

constexpr Rgb Black{0, 0, 0};
constexpr Rgb White{255, 255, 255};

// x to the power 2.4, as x squared times the fifth root of x squared, the root found by Newton's
// method: within a few units in the last place, and without the maths library. The windows
// weigh their design colours at start, and the library's power function would bring in some
// 0.2 MiB of its code and tables for that alone.
constexpr double toThePower2Point4(double x)
{
    const double square = x * x;
    double root = 1.0;
    for (int step = 0; step < 64; ++step)
        root = (4.0 * root + square / (root * root * root * root)) / 5.0;
    return square * root;
}

// The sRGB decoding of each 8-bit channel value, made once by the compiler.
constexpr auto LinearChannels = [] {
    std::array<double, 256> linear{};
    for (std::size_t channel = 0; channel < linear.size(); ++channel) {
        const double c = static_cast<double>(channel) / 255.0;
        linear[channel] = c <= 0.04045 ? c / 12.92 : toThePower2Point4((c + 0.055) / 1.055);
    }
    return linear;
}();

double linear(std::uint8_t channel)
{
    return LinearChannels[channel];
}

// Rounded half away from zero, as std::lround, for a value from 0 to 255.
std::uint8_t channelOf(double value)
{
    const double scaled = std::clamp(value, 0.0, 1.0) * 255.0;
    const auto whole = static_cast<std::uint8_t>(scaled);
    return scaled - whole >= 0.5 ? static_cast<std::uint8_t>(whole + 1) : whole;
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

Rgb ReadableShade(Rgb colour, Rgb background, Drawn drawn)
{
    const double needed = ContrastFor(drawn);
    if (ContrastRatio(colour, background) >= needed)
        return colour;
    // Away from the background's own lightness: the contrast then only grows with the share,
    // so the least share that reaches it is found by halving.
    const Rgb end = Luminance(background) < 0.18 ? White : Black;
    if (ContrastRatio(end, background) < needed)
        return ReadableText(colour, background);
    double low = 0;
    double high = 1;
    for (int step = 0; step < 20; ++step) {
        const double mid = (low + high) / 2;
        (ContrastRatio(towards(colour, end, mid), background) >= needed ? high : low) = mid;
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
