// What the HTTP module offers its loader: one function that makes a CurlHttpClient with the
// default limits, owned by the caller.
#pragma once

#include "ads/HttpClient.h"

namespace zelmora::ads {

using MakeHttpClient = HttpClient* (*)();
inline constexpr const char* MakeHttpClientSymbol = "ZelmoraMakeCurlHttpClient";
inline constexpr const char* HttpModuleFileName = "zelmora-sqrt-http.so";

}  // namespace zelmora::ads
