// Writes a picture in another image format, chosen by the output file's suffix:
// the build makes the program's .ico and .png icons from its XPM this way.
#include <QCoreApplication>
#include <QImage>
#include <QImageWriter>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: %s INPUT OUTPUT\n", argv[0]);
        return 2;
    }
    const QImage picture(arguments[1]);
    if (picture.isNull()) {
        std::fprintf(stderr, "%s: cannot read %s\n", argv[0], qPrintable(arguments[1]));
        return 1;
    }
    QImageWriter writer(arguments[2]);
    if (!writer.write(picture)) {
        std::fprintf(stderr, "%s: cannot write %s: %s\n", argv[0], qPrintable(arguments[2]),
                     qPrintable(writer.errorString()));
        return 1;
    }
    return 0;
}
