/*
 * Collects faults in the order they are reported and formats one as "file:line: message", or
 * "file: message" without a line.
 */
#include "tools/lint/LintReport.h"

#include <fmt/format.h>

namespace PELQ {

std::string LintReport::Finding::Text() const {
    return line > 0 ? fmt::format("{}:{}: {}", file, line, message) : fmt::format("{}: {}", file, message);
}

void LintReport::Fault(std::string file, int line, std::string message) {
    faults_.push_back({std::move(file), line, std::move(message)});
}

}  // namespace PELQ
