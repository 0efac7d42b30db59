#pragma once
// The clock every wait of the HTTP client is measured on, and the name lookup it uses (tests put in a slow one).
#include <chrono>
#include <netdb.h>

namespace doza::net {

using Clock = std::chrono::steady_clock;

// Name lookup as getaddrinfo does it; the result is freed with freeaddrinfo.
using NameLookup = int (*)(const char *host, const char *service, const addrinfo *hints, addrinfo **result);

} // namespace doza::net
