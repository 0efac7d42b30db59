/*
 * Owns the program's one client; replacing it destroys the old one, so references taken from
 * Http() end there.
 */
#include "platform/net/HttpClient.h"

namespace doza {

namespace {

std::unique_ptr<HttpClient> &client() {
    static std::unique_ptr<HttpClient> c;
    return c;
}

} // namespace

HttpClient &Http() {
    if (!client())
        client() = net::MakeSocketHttpClient();
    return *client();
}

void SetHttpClient(std::unique_ptr<HttpClient> c) {
    client() = std::move(c);
}

} // namespace doza
