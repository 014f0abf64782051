// Whether the tests, and the programs they run, are built with AddressSanitizer: its shadow
// memory takes terabytes of address space and inflates every measure of memory, so address
// limits (ulimit -v) and peak-memory bounds are left to the plain build.
#pragma once

namespace zelmora::support {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool SanitizedBuild = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool SanitizedBuild = true;
#else
inline constexpr bool SanitizedBuild = false;
#endif
#else
inline constexpr bool SanitizedBuild = false;
#endif

}  // namespace zelmora::support
