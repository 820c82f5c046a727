// Build tool: writes a picture as C++ source, its pixels as premultiplied ARGB words, so that
// the program shows it without decoding an image file at start.
//
//   make_icon_pixels picture.png output.cpp
#include <QFile>
#include <QImage>
#include <QSaveFile>
#include <QTextStream>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s picture.png output.cpp\n", argv[0]);
        return 2;
    }
    const QImage picture =
        QImage(QFile::decodeName(argv[1])).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (picture.isNull() || picture.width() != picture.height()) {
        std::fprintf(stderr, "%s: not a square picture\n", argv[1]);
        return 1;
    }
    QSaveFile output(QFile::decodeName(argv[2]));
    if (!output.open(QIODevice::WriteOnly | QIODevice::Text)) {
        std::fprintf(stderr, "%s: cannot write\n", argv[2]);
        return 1;
    }
    QTextStream out(&output);
    out << "// Made from " << QFile::decodeName(argv[1]).section(u'/', -1)
        << " by make_icon_pixels at build time.\n"
        << "#include \"WindowIcon.h\"\n\n"
        << "namespace varelo::ui {\n\n"
        << "extern const int WindowIconSidePx = " << picture.width() << ";\n"
        << "extern const std::uint32_t WindowIconPixels[] = {\n";
    out.setIntegerBase(16);
    out.setNumberFlags(QTextStream::ShowBase);
    for (int y = 0; y < picture.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            out << (x % 8 == 0 ? "    " : " ") << row[x] << (x % 8 == 7 ? ",\n" : ",");
    }
    out << "};\n\n} // namespace varelo::ui\n";
    out.flush();
    return output.commit() ? 0 : 1;
}
