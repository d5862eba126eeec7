#include "BuzzRequest.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>

namespace {

constexpr std::string_view LINE_END = "\r\n";
constexpr std::string_view HEAD_END = "\r\n\r\n";

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

std::string_view Trimmed(std::string_view text) {
    const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// A header name is a token: letters, digits and a few marks, nothing else.
bool IsToken(std::string_view name) {
    if (name.empty())
        return false;
    return std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::isalnum(c) || std::string_view("!#$%&'*+-.^_`|~").find(static_cast<char>(c)) !=
                                      std::string_view::npos;
    });
}

// Visible characters, spaces and tabs: no line break, no other control.
bool IsFieldText(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](unsigned char c) { return c == '\t' || (c >= 0x20 && c != 0x7f); });
}

// The headers the door decides by. A name seen twice is as bad as a broken
// line: two hosts, say, leave open which one a check looked at.
struct Headers {
    std::optional<std::string> host;
    std::optional<std::string> origin;
    std::optional<std::string> upgrade;
    std::optional<std::string> connection;
    bool bBody = false;
    bool bBroken = false;
};

void Keep(std::optional<std::string>& slot, std::string_view value, Headers& headers) {
    if (slot)
        headers.bBroken = true;
    slot = std::string(value);
}

Headers ReadHeaders(std::string_view lines) {
    Headers headers;
    while (!lines.empty()) {
        const std::size_t end = lines.find(LINE_END);
        const std::string_view line = lines.substr(0, end);
        lines.remove_prefix(end == std::string_view::npos ? lines.size() : end + LINE_END.size());
        const std::size_t colon = line.find(':');
        // No folded lines, no space before the colon, nothing unprintable.
        if (colon == std::string_view::npos || !IsToken(line.substr(0, colon)) ||
            !IsFieldText(line)) {
            headers.bBroken = true;
            continue;
        }
        const std::string name = Lower(line.substr(0, colon));
        const std::string_view value = Trimmed(line.substr(colon + 1));
        if (name == "host")
            Keep(headers.host, value, headers);
        else if (name == "origin")
            Keep(headers.origin, value, headers);
        else if (name == "upgrade")
            Keep(headers.upgrade, value, headers);
        else if (name == "connection")
            Keep(headers.connection, value, headers);
        else if (name == "content-length" || name == "transfer-encoding")
            headers.bBody = true;
    }
    return headers;
}

// Whether a comma-separated list holds this word, in any case.
bool ListHas(std::string_view list, std::string_view word) {
    while (true) {
        const std::size_t comma = list.find(',');
        if (Lower(Trimmed(list.substr(0, comma))) == word)
            return true;
        if (comma == std::string_view::npos)
            return false;
        list.remove_prefix(comma + 1);
    }
}

// The first part of a path, "/CODE" or "/CODE/...", without its slash.
std::string_view FirstPart(std::string_view path) {
    if (path.empty() || path.front() != '/')
        return {};
    path.remove_prefix(1);
    return path.substr(0, path.find('/'));
}

BuzzRequest::Kind Judge(std::string_view head, std::string_view pagePath,
                        std::string_view channelPath, BuzzRequest& request) {
    using Kind = BuzzRequest::Kind;
    const std::size_t lineEnd = head.find(LINE_END);
    const std::string_view requestLine = head.substr(0, lineEnd);
    const Headers headers = ReadHeaders(
        lineEnd == std::string_view::npos ? std::string_view() : head.substr(lineEnd + 2));
    // "GET PATH HTTP/1.1": one space each, nothing else on the line.
    const std::size_t first = requestLine.find(' ');
    const std::size_t second = requestLine.find(' ', first + 1);
    if (first == std::string_view::npos || second == std::string_view::npos ||
        requestLine.find(' ', second + 1) != std::string_view::npos)
        return Kind::Refused;
    const std::string_view method = requestLine.substr(0, first);
    const std::string_view path = requestLine.substr(first + 1, second - first - 1);
    const std::string_view version = requestLine.substr(second + 1);
    if (method != "GET" || (version != "HTTP/1.1" && version != "HTTP/1.0") || headers.bBroken ||
        headers.bBody)
        return Kind::Refused;
    if (path != pagePath && path != channelPath) {
        request.code = FirstPart(path);
        request.bAsksForPage = !headers.upgrade;
        return Kind::WrongCode;
    }
    request.bClose =
        version == "HTTP/1.0" || (headers.connection && ListHas(*headers.connection, "close"));
    if (!headers.upgrade)
        return path == pagePath ? Kind::Page : Kind::Refused;
    // A page from anywhere else may not buzz, even with the token.
    const bool bSameOrigin = headers.host && !headers.host->empty() && headers.origin &&
                             *headers.origin == "http://" + *headers.host;
    return Lower(*headers.upgrade) == "websocket" && version == "HTTP/1.1" && path == channelPath &&
                   bSameOrigin
               ? Kind::Channel
               : Kind::Refused;
}

} // namespace

BuzzRequest ReadBuzzRequest(std::string_view bytes, std::string_view pagePath,
                            std::string_view channelPath) {
    BuzzRequest request;
    const std::size_t end = bytes.substr(0, BuzzRequest::MAX_BYTES).find(HEAD_END);
    if (end == std::string_view::npos) {
        // A head that has not ended by now never will within the bound.
        if (bytes.size() >= BuzzRequest::MAX_BYTES)
            request.kind = BuzzRequest::Kind::Refused;
        return request;
    }
    request.length = end + HEAD_END.size();
    request.kind = Judge(bytes.substr(0, end), pagePath, channelPath, request);
    return request;
}
