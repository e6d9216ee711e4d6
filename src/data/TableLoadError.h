#pragma once

#include <stdexcept>

namespace PELQ {

/// A data table file that cannot be loaded: unreadable, too short, not text, without a header, or with a missing
/// column, a short row or a bad number. The text names the table, and the line and column where there is one.
class TableLoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace PELQ
