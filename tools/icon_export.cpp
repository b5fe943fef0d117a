// Renders the program's icon to the PNG sizes of the hicolor theme at build time, so the
// installed bitmaps are exactly what the running program paints.
// Usage: brelvane_icon_export OUTPUT_DIRECTORY SIZE...

#include "brelvane/identity.h"
#include "widgets/program_icon.h"

#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <cstdio>

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 3) {
        std::fputs("usage: brelvane_icon_export OUTPUT_DIRECTORY SIZE...\n", stderr);
        return 2;
    }
    const QDir output(arguments.at(1));
    const QIcon icon = brelvane::programIcon();
    for (const QString &sizeText : arguments.mid(2)) {
        const int size = sizeText.toInt();
        const QString folder = QStringLiteral("%1x%1/apps").arg(size);
        if (size <= 0 || !output.mkpath(folder)) {
            std::fprintf(stderr, "cannot make %s\n", qPrintable(output.filePath(folder)));
            return 1;
        }
        QPixmap pixmap = icon.pixmap(QSize(size, size));
        const QString file = output.filePath(
            folder + u'/' + QLatin1String(brelvane::identity::ApplicationId) + u".png");
        if (pixmap.size() != QSize(size, size) || !pixmap.save(file, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
