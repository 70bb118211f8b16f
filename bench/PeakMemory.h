// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

#include <functional>

// The peak memory of a piece of work, measured in a fresh copy of the benchmark
// program, where no memory freed earlier can hide what the work takes: the growth of
// the copy's peak resident set (VmHWM, reset before the work) over what it held before.

// In the copy: runs the work and prints how far the peak resident set rose, in bytes.
int PrintPeakOf(const std::function<void()>& work);

// Starts a fresh copy of this program with the arguments, which make it call
// PrintPeakOf, and returns the peak it printed.
long long PeakInFreshCopy(const QStringList& arguments);
