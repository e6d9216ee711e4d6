#pragma once

#include <cstdint>

namespace engine {
class Text;
}

namespace PELQ {

/// The count of a cost as cost lists show it: owned, a slash and needed, outlined in black, red when short and green
/// otherwise.
class CostCount {
public:
    /// True when the owned amount covers the need.
    static bool Show(engine::Text& text, std::int64_t owned, std::int64_t needed);
};

}  // namespace PELQ
