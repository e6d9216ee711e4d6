#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace engine {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

/// What came back from a web request: an answer with its status, or the reason that none came.
struct WebResponse {
    /// The HTTP status; 0 when no answer arrived.
    int status = 0;
    std::string body;
    /// From the answer's Content-Length; -1 when it gave none.
    std::int64_t contentLength = -1;
    /// Why no answer arrived; empty when one did.
    std::string error;

    bool Answered() const { return error.empty(); }
    /// An answer with a 2xx status.
    bool Ok() const { return Answered() && status >= 200 && status < 300; }
};

}  // namespace engine
