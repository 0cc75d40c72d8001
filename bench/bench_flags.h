// The benchmarks' own options, given as --name=N.
#pragma once

// The value of --name=N in argv, or `fallback`; 0 if it is not a number.
long Flag(int argc, char** argv, const char* name, long fallback);
