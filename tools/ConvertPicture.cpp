// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a picture in another image format, chosen by the output file's suffix, and
// optionally enlarged to SIZE x SIZE pixels: the build makes the program's .ico icon
// and its PNG icons for the desktop (32 px and larger) from its XPM this way.
#include <QCoreApplication>
#include <QImage>
#include <QImageWriter>

#include <cstdio>

namespace {
// Whole multiples keep every pixel of the 16-colour picture a sharp square, so only
// those are offered.
bool IsWholeMultiple(int size, const QImage& picture)
{
    return size >= picture.width() && picture.width() == picture.height() && size % picture.width() == 0;
}
} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3 && arguments.size() != 4) {
        std::fprintf(stderr, "usage: %s INPUT OUTPUT [SIZE]\n", argv[0]);
        return 2;
    }
    QImage picture(arguments[1]);
    if (picture.isNull()) {
        std::fprintf(stderr, "%s: cannot read %s\n", argv[0], qPrintable(arguments[1]));
        return 1;
    }
    if (arguments.size() == 4) {
        bool number = false;
        const int size = arguments[3].toInt(&number);
        if (!number || !IsWholeMultiple(size, picture)) {
            std::fprintf(stderr, "%s: %s is not a whole multiple of the picture's %dx%d\n", argv[0],
                         qPrintable(arguments[3]), picture.width(), picture.height());
            return 2;
        }
        picture = picture.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    }
    QImageWriter writer(arguments[2]);
    if (!writer.write(picture)) {
        std::fprintf(stderr, "%s: cannot write %s: %s\n", argv[0], qPrintable(arguments[2]),
                     qPrintable(writer.errorString()));
        return 1;
    }
    return 0;
}
