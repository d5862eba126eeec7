// Any bytes as what a stranger sends the buzzers' door: the reading stays
// within the bound, lets through only the token's two paths, and judges a
// head by its own bytes alone, however the stream was cut.
#include "BuzzRequest.h"
#include "FuzzRequire.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view PAGE = "/0123456789abcdef0123456789abcdef";
constexpr std::string_view CHANNEL = "/0123456789abcdef0123456789abcdef/channel";

bool StartsWith(std::string_view text, std::string_view start) {
    return text.substr(0, start.size()) == start;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const BuzzRequest request = ReadBuzzRequest(bytes, PAGE, CHANNEL);
    using Kind = BuzzRequest::Kind;
    if (request.kind == Kind::Incomplete) {
        Require(size < BuzzRequest::MAX_BYTES && request.length == 0);
        return 0;
    }
    if (request.length == 0) {
        // Refused for its length alone.
        Require(request.kind == Kind::Refused && size >= BuzzRequest::MAX_BYTES);
        return 0;
    }
    Require(request.length <= size && request.length <= BuzzRequest::MAX_BYTES);
    const std::string_view head = bytes.substr(0, request.length);
    Require(head.substr(head.size() - 4) == "\r\n\r\n");
    if (request.kind == Kind::Page)
        Require(StartsWith(head, "GET " + std::string(PAGE) + " HTTP/1."));
    if (request.kind == Kind::Channel)
        Require(StartsWith(head, "GET " + std::string(CHANNEL) + " HTTP/1.1\r\n"));
    // The head alone reads the same, and one byte short of it is still
    // waiting for its end.
    const BuzzRequest alone = ReadBuzzRequest(head, PAGE, CHANNEL);
    Require(alone.kind == request.kind && alone.length == request.length &&
            alone.bClose == request.bClose);
    Require(ReadBuzzRequest(head.substr(0, head.size() - 1), PAGE, CHANNEL).kind ==
            Kind::Incomplete);
    return 0;
}
