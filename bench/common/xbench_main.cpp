/*
 * Refuses to run without an X display, then passes the command line to Google Benchmark and runs
 * the benchmarks it selects.
 */
#include "xbench_main.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

int RunBenchmarksThroughX(int argc, char** argv) {
  const char* display = std::getenv("DISPLAY");
  // An empty DISPLAY counts as no display, as an unset one does.
  if (display == nullptr || *display == '\0') {
    std::fprintf(stderr, "%s needs an X display (tests/x_session.sh starts one)\n", argv[0]);
    return 2;
  }
  // The pixels have to go through the X server.
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  benchmark::Initialize(&argc, argv);
  // Initialize takes the flags it knows out of argv, so anything still there is an unknown
  // argument.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
