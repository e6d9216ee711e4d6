#pragma once

#include <string>
#include <vector>

namespace PELQ {

/// What the lint found: faults, which fail it. Each names the file and line it is about (line 0 when a whole file is
/// meant).
class LintReport {
public:
    struct Finding {
        std::string file;
        int line = 0;
        std::string message;
        std::string Text() const;
    };

    void Fault(std::string file, int line, std::string message);

    const std::vector<Finding>& Faults() const { return faults_; }
    bool Clean() const { return faults_.empty(); }

private:
    std::vector<Finding> faults_;
};

}  // namespace PELQ
