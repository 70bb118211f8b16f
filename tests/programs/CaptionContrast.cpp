// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
// Measures texts on a screenshot: reads one line "X Y WIDTH HEIGHT NAME" a text from
// standard input (its place in the picture's pixels) and prints for each the contrast
// of its ink on its background as the picture shows them, whether it is dark text on
// a light background or light on dark, and its name.
// Exits 1 when a text reads under 4.5:1 or lies outside the picture, or when no text
// is given; 2 when the picture cannot be read or a line is not a place.
// Usage: CaptionContrast PICTURE < PLACES
#include "desktop/Contrast.h"
#include "tests/support/ShownText.h"

#include <QImage>
#include <QRect>
#include <QString>

#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>

namespace {
struct Place {
    QRect rect;
    std::string name;
};

bool ReadPlace(const std::string& line, Place& place)
{
    std::istringstream fields(line);
    int x = 0, y = 0, width = 0, height = 0;
    if (!(fields >> x >> y >> width >> height))
        return false;
    place.rect = QRect(x, y, width, height);
    std::getline(fields >> std::ws, place.name);
    return true;
}

// Prints the text's line; false where it does not read.
bool Measure(const QImage& picture, const Place& place)
{
    if (place.rect.isEmpty() || !picture.rect().contains(place.rect)) {
        std::printf("outside the picture   %s\n", place.name.c_str());
        return false;
    }
    const ShownText shown = ShownTextIn(picture.copy(place.rect));
    const bool reads = shown.contrast >= ReadableContrast;
    std::printf("%6.2f:1  %-13s  %s", shown.contrast, shown.lightOnDark() ? "light on dark" : "dark on light",
                place.name.c_str());
    if (!reads)
        std::printf("   (under %.1f:1)", ReadableContrast);
    std::printf("\n");
    return reads;
}
} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s PICTURE < PLACES\n", argv[0]);
        return 2;
    }
    const QImage picture(QString::fromLocal8Bit(argv[1]));
    if (picture.isNull()) {
        std::fprintf(stderr, "%s: cannot read the picture %s\n", argv[0], argv[1]);
        return 2;
    }
    int measured = 0;
    bool allRead = true;
    for (std::string line; std::getline(std::cin, line);) {
        Place place;
        if (!ReadPlace(line, place)) {
            std::fprintf(stderr, "%s: not a place: %s\n", argv[0], line.c_str());
            return 2;
        }
        allRead = Measure(picture, place) && allRead;
        ++measured;
    }
    if (measured == 0)
        std::fprintf(stderr, "%s: no text to measure\n", argv[0]);
    return measured > 0 && allRead ? 0 : 1;
}
