// SPDX-FileCopyrightText: 2026 The Velmora project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Runs the benchmarks that the command line picks, as Google Benchmark's own main()
// does, for a program whose main() first sets up what its benchmarks need.
int RunBenchmarks(int argc, char* argv[]);
