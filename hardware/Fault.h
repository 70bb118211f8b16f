#pragma once

#include <stdexcept>
#include <string>

// A fault that ends the event in progress and reaches the general error report,
// which shows what() (UTF-8) as the message.
class Fault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The operating system refused an access to an I/O port.
class PortAccessFault : public Fault {
public:
    PortAccessFault() : Fault("Privilegierte Anweisung") {}
};
