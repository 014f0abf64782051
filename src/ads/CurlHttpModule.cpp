// The HTTP client as a module the desktop program loads on its first request: libcurl and the
// TLS, Kerberos and LDAP libraries it brings stay out of the program's start.
#include "ads/CurlHttpClient.h"
#include "ads/CurlHttpModule.h"

extern "C" __attribute__((visibility("default"))) zelmora::ads::HttpClient* ZelmoraMakeCurlHttpClient() {
    return new zelmora::ads::CurlHttpClient();
}
