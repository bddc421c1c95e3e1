#pragma once
// The main of a benchmark program through a real X server (bench_*_x): it runs only on the
// display DISPLAY names, with Qt on that server whatever the environment asks for.

// Runs the benchmarks named on the command line; 2 without a display, 1 for arguments it does
// not know.
int RunBenchmarksThroughX(int argc, char** argv);
