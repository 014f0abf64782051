// What the downloading operations share: the HTTP client, the program's folder, and the
// registry of temporary files that shut-down empties.
#pragma once

#include "ads/BufferRegistry.h"
#include "ads/HttpClient.h"
#include "ads/PublFolder.h"

namespace zelmora::ads {

struct Downloads {
    HttpClient& http;
    const PublFolder& folder;
    BufferRegistry& buffers;
};

}  // namespace zelmora::ads
