#pragma once

#include <QProcess>
#include <QString>

#include <chrono>

// An X server of the test's own: Xvfb on the first display number that is free, which
// it names on a pipe once it takes connections (-displayfd), so that tests side by
// side never share one. No TCP and no cookie: any local user may connect, the user
// nobody that a test under root runs its program as included. Ended with the object.
class VirtualDisplay {
public:
    // Starts the server; throws a std::runtime_error when it is not up within the bound.
    explicit VirtualDisplay(std::chrono::milliseconds bound);
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // The value for DISPLAY: ":N".
    QString name() const { return display; }

private:
    QProcess server;
    QString display;
};
