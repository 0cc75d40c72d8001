// What the coder's hot loops ask of the compiler and the CPU, for GCC and
// Clang, with plain fallbacks elsewhere: branch hints, forced inlining,
// unrolling, and whether a loop built for BMI2 may run.
#pragma once

#include <cstdlib>

#if defined(__GNUC__)
#define HUFF_UNLIKELY(x) __builtin_expect(!!(x), 0)
#define HUFF_ALWAYS_INLINE inline __attribute__((always_inline))
#define HUFF_PRAGMA(x) _Pragma(#x)
// Unrolls the loop that follows n times: the lanes' state then stays in
// registers.
#define HUFF_UNROLL(n) HUFF_PRAGMA(GCC unroll n)
#else
#define HUFF_UNLIKELY(x) (x)
#define HUFF_ALWAYS_INLINE inline
#define HUFF_UNROLL(n)
#endif

// A second build of a loop for CPUs with BMI2 (shifts that take their
// count from any register and leave the flags alone), chosen at run time:
// where the compiler can build it, HUFF_BMI2 is defined and HUFF_TARGET_BMI2
// marks the function so built.
#if (defined(__x86_64__) || defined(__i386__)) && defined(__GNUC__)
#define HUFF_BMI2 1
#define HUFF_TARGET_BMI2 __attribute__((target("bmi,bmi2")))

// Whether this CPU runs BMI2 code; asked once. HUFF_NO_BMI2 in the
// environment says no, so that the plain loops are tested on CPUs that
// have it.
inline bool CpuHasBmi2() {
  static const bool has = std::getenv("HUFF_NO_BMI2") == nullptr &&
                          __builtin_cpu_supports("bmi") != 0 && __builtin_cpu_supports("bmi2") != 0;
  return has;
}
#endif
