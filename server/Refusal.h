#pragma once

#include <stdexcept>
#include <string>

namespace PELQ {

/// A request that the server turns down: it is rolled back and answered with the error reply, whose code the client
/// acts on. The empty code ends the client's session and serves only for a session that is not valid.
class Refusal : public std::runtime_error {
public:
    Refusal(std::string code, std::string text) : std::runtime_error(text), code_(std::move(code)) {}
    const std::string& Code() const { return code_; }

private:
    std::string code_;
};

}  // namespace PELQ
