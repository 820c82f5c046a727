#include "Look.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStringList>
#include <QWidget>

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

// Where the Windows font is missing, its metric-compatible or closest free relative stands in;
// each of them draws Latin, Greek and Cyrillic text (other scripts come from whatever fonts the
// system has for them).
// The choice is made once, against the list of installed families: asking the font system for
// a missing family by name makes it look for a substitute through its whole configuration, at
// start-up and again for every font made from that family.
QString firstInstalled(const QStringList& families)
{
    static const QStringList installed = QFontDatabase::families();
    for (const QString& family : families) {
        if (installed.contains(family, Qt::CaseInsensitive))
            return family;
    }
    return families.front();
}

QFont makeFont(const QString& family, int pixelSize, FontStyle style)
{
    QFont font(family);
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

QColor FieldColour(const QWidget* field)
{
    return field->palette().color(QPalette::Base);
}

void SetFieldColour(QWidget* field, const QColor& colour)
{
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, colour);
    field->setPalette(palette);
}

} // namespace varelo::ui
