#pragma once

#include <string>

// Why a port cannot be used, and what the user can do about it (fix may be empty).
struct Problem {
    std::string what;
    std::string fix;
};
