// Renders SVG files to PNG with Qt's own SVG renderer, so that what we look at
// is what the game shows.
//
//   svg2png [--font FILE.ttf] [--size WxH] [--opaque] IN.svg OUT.png
//   svg2png [--font FILE.ttf] --sheet OUT.png SIZE IN.svg...   (a contact sheet)
#include <QCoreApplication>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QSvgRenderer>
#include <cstdio>

// A file that cannot be parsed gives a null image: the sheet leaves that cell as background, and
// the single-file mode exits with 1. An invalid size, such as the default-constructed QSize, falls
// back to the SVG's own size, and the renderer scales the drawing to fill the whole image.
static QImage render(const QString &file, QSize size)
{
    QSvgRenderer renderer(file);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "svg2png: cannot read %s\n", qPrintable(file));
        return QImage();
    }
    if (!size.isValid())
        size = renderer.defaultSize();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

// "64x48" gives 64 by 48 and "64" gives 64 by 64; text that is not a number becomes 0.
static QSize parseSize(const QString &text)
{
    const QStringList parts = text.split('x');
    if (parts.size() == 2)
        return QSize(parts[0].toInt(), parts[1].toInt());
    return QSize(text.toInt(), text.toInt());
}

int main(int argc, char **argv)
{
    // The variable is set before the application object exists, so no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    QSize size;
    QString sheet;
    bool opaque = false;
    // Options are read only while the leading argument starts with "--"; an option that takes a
    // value but has nothing after it falls through to the unknown-option error and exit code 2.
    while (!args.isEmpty() && args.first().startsWith("--")) {
        const QString option = args.takeFirst();
        if (option == "--font" && !args.isEmpty())
            QFontDatabase::addApplicationFont(args.takeFirst());
        else if (option == "--size" && !args.isEmpty())
            size = parseSize(args.takeFirst());
        else if (option == "--sheet" && !args.isEmpty())
            sheet = args.takeFirst();
        else if (option == "--opaque")
            opaque = true;
        else {
            std::fprintf(stderr, "svg2png: unknown option %s\n", qPrintable(option));
            return 2;
        }
    }
    if (!sheet.isEmpty()) {
        // The sheet needs SIZE and at least one SVG; otherwise it exits with 2 and prints nothing.
        if (args.size() < 2)
            return 2;
        const QSize cell = parseSize(args.takeFirst());
        // For example, 20 files at 32 give 8 columns and 3 rows, so the image is 8*(32+10)+10 =
        // 346 by 3*(32+10)+10 = 136, with a 10-pixel gap around every cell.
        const int columns = qMin(8, args.size());
        const int rows = (args.size() + columns - 1) / columns;
        QImage out(columns * (cell.width() + 10) + 10, rows * (cell.height() + 10) + 10,
                   QImage::Format_ARGB32_Premultiplied);
        out.fill(QColor("#3174a4"));
        QPainter painter(&out);
        for (int i = 0; i < args.size(); ++i) {
            const QImage image = render(args[i], cell);
            painter.drawImage(10 + (i % columns) * (cell.width() + 10),
                              10 + (i / columns) * (cell.height() + 10), image);
        }
        // The painter is ended before saving, so all drawing has reached the image.
        painter.end();
        return out.save(sheet) ? 0 : 1;
    }
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: svg2png [--font F] [--size WxH] [--opaque] IN.svg OUT.png\n");
        return 2;
    }
    QImage image = render(args[0], size);
    // A picture with no alpha channel is written without one, which is
    // quicker to read.
    if (opaque)
        image = image.convertToFormat(QImage::Format_RGB32);
    // The exit code is 1 when rendering gave a null image or the save failed.
    return !image.isNull() && image.save(args[1]) ? 0 : 1;
}
