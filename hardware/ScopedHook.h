// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <utility>

// A replaceable piece of the program (the port bus, the timer count, the error box, the
// trace file asker) swapped for the life of the object. Exchange installs a piece and
// hands back the one it replaced, which is installed again at the end, so that no
// replacement outlives its scope.
template <typename Piece, Piece (*Exchange)(Piece)>
class ScopedHook {
public:
    explicit ScopedHook(Piece replacement) : previous(Exchange(std::move(replacement))) {}
    ~ScopedHook() { Exchange(std::move(previous)); }
    ScopedHook(const ScopedHook&) = delete;
    ScopedHook& operator=(const ScopedHook&) = delete;

private:
    Piece previous;
};
