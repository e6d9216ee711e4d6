#pragma once

#include <string>

namespace engine {

/// Opens an http or https address in the system browser, by starting `opener` with the address as its one argument
/// (never through a shell). False, with a log line, when the address is not one or the opener did not start.
bool OpenInBrowser(const std::string& url, const std::string& opener = "xdg-open");

}  // namespace engine
