#include "Look.h"

#include "Contrast.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QProxyStyle>
#include <QStringList>
#include <QWidget>
#include <algorithm>

#ifdef VARELO_FONTCONFIG
#include <fontconfig/fontconfig.h>
#include <malloc.h>
#endif

namespace varelo::ui {

QColor Colour::ButtonFace()
{
    return QApplication::palette().color(QPalette::Button);
}

QColor Colour::Window()
{
    return QApplication::palette().color(QPalette::Base);
}

namespace {

std::jthread& earlyFontStart()
{
    static std::jthread thread;
    return thread;
}

// The families the font system has, once it has started; Qt would start it again itself, on this
// thread, while the early start is still at it.
const QStringList& installedFamilies()
{
    static const QStringList installed = [] {
        if (earlyFontStart().joinable())
            earlyFontStart().join();
        return QFontDatabase::families();
    }();
    return installed;
}

} // namespace

void StartFontSystemEarly()
{
#ifdef VARELO_FONTCONFIG
    // One heap for every thread: what the font system frees on its own thread is then reused by
    // the windows instead of staying reserved there; the few threads of a desktop program do not
    // contend for it.
    mallopt(M_ARENA_MAX, 1);
    earlyFontStart() = std::jthread([] { FcInit(); });
#endif
}

namespace {

// Where the Windows font is missing, its metric-compatible or closest free relative stands in;
// each of them draws Latin, Greek and Cyrillic text (other scripts come from whatever fonts the
// system has for them).
// The choice is made once, against the list of installed families: asking the font system for
// a missing family by name makes it look for a substitute through its whole configuration, at
// start-up and again for every font made from that family.
QString firstInstalled(const QStringList& families)
{
    for (const QString& family : families) {
        if (installedFamilies().contains(family, Qt::CaseInsensitive))
            return family;
    }
    return families.front();
}

// For each writing system the chosen families may lack, the first installed family that has it;
// a caption in Arabic or Hebrew is then drawn rather than shown as empty boxes.
QStringList scriptFallbacks()
{
    static const QStringList fallbacks = [] {
        installedFamilies();
        QStringList found;
        for (const auto system : {QFontDatabase::Arabic, QFontDatabase::Hebrew, QFontDatabase::Thai,
                                  QFontDatabase::Devanagari, QFontDatabase::Japanese,
                                  QFontDatabase::SimplifiedChinese, QFontDatabase::Korean}) {
            const QStringList having = QFontDatabase::families(system);
            // The program's own stand-in first, where it has the script.
            const QString preferred = QStringLiteral("DejaVu Sans");
            const QString family = having.contains(preferred) ? preferred
                                   : having.isEmpty()         ? QString()
                                                              : having.front();
            if (!family.isEmpty() && !found.contains(family))
                found << family;
        }
        return found;
    }();
    return fallbacks;
}

QFont makeFont(const QString& family, int pixelSize, FontStyle style)
{
    QFont font(family);
    font.setFamilies(QStringList{family} + scriptFallbacks());
    font.setPixelSize(pixelSize);
    font.setBold(style == FontStyle::Bold || style == FontStyle::BoldItalic);
    font.setItalic(style == FontStyle::Italic || style == FontStyle::BoldItalic);
    return font;
}

} // namespace

QFont Tahoma(int pixelSize, FontStyle style)
{
    static const QString family =
        firstInstalled({QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans"),
                        QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")});
    return makeFont(family, pixelSize, style);
}

QFont TimesNewRoman(int pixelSize, FontStyle style)
{
    static const QString family =
        firstInstalled({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"),
                        QStringLiteral("DejaVu Serif")});
    return makeFont(family, pixelSize, style);
}

namespace {

bool drawsEvery(const QFont& font, const QString& text)
{
    const QFontMetrics metrics(font);
    const QList<uint> codePoints = text.toUcs4();
    return std::all_of(codePoints.cbegin(), codePoints.cend(), [&metrics](uint c) {
        // Spaces and marks of direction or joining take no glyph.
        return QChar::isSpace(c) || QChar::category(c) == QChar::Other_Format ||
               metrics.inFontUcs4(c);
    });
}

} // namespace

QFont FontDrawing(const QFont& font, const QString& text)
{
    // Italic goes first: a slanted face is the rarer, and a bold one still stands out.
    QFont upright = font;
    upright.setItalic(false);
    QFont plain = upright;
    plain.setBold(false);
    QFont italic = font;
    italic.setBold(false);
    for (const QFont& candidate : {font, upright, italic, plain}) {
        if (drawsEvery(candidate, text))
            return candidate;
    }
    return font;
}

std::jthread PrepareFontsAside()
{
    return std::jthread([] {
        installedFamilies();
        // Each face's first use looks up, through the whole font configuration, which families
        // stand in for characters it lacks; Qt keeps that for every thread. The text itself is
        // still laid out and drawn on the windows' thread.
        for (const QFont& face :
             {QApplication::font(), Tahoma(12), TimesNewRoman(12, FontStyle::BoldItalic)})
            QFontMetrics(face).height();
    });
}

namespace {

class ProgramStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override
    {
        // An image file whose format is not named is offered to every image format plug-in on
        // the system, each loaded for it; the built-in picture needs none of them.
        if (which == SP_ToolBarHorizontalExtensionButton ||
            which == SP_ToolBarVerticalExtensionButton)
            return QIcon(standardPixmap(which, option, widget));
        return QProxyStyle::standardIcon(which, option, widget);
    }
};

} // namespace

void UseProgramStyle()
{
    QApplication::setStyle(new ProgramStyle(QApplication::style()->name()));
}

QColor FieldColour(const QWidget* field)
{
    return field->palette().color(QPalette::Base);
}

namespace {

Rgb rgbOf(const QColor& colour)
{
    const QColor c = colour.toRgb();
    return {static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
            static_cast<std::uint8_t>(c.blue())};
}

QColor colourOf(Rgb rgb)
{
    return QColor(rgb.Red, rgb.Green, rgb.Blue);
}

} // namespace

QColor Readable(const QColor& design, const QColor& background, Drawn drawn)
{
    return colourOf(ReadableShade(rgbOf(design), rgbOf(background), drawn));
}

QColor ReadableOn(const QColor& design, const QWidget* widget)
{
    return Readable(design, widget->palette().color(widget->backgroundRole()));
}

void SetFieldColour(QWidget* field, const QColor& colour)
{
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, colour);
    const QColor paletteText = QApplication::palette().color(QPalette::Text);
    palette.setColor(QPalette::Text, colourOf(ReadableText(rgbOf(paletteText), rgbOf(colour))));
    field->setPalette(palette);
}

} // namespace varelo::ui
