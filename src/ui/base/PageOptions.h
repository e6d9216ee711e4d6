#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/OrderedMap.h"

namespace PELQ {

/// The arguments a caller hands to a page: key=value items joined by "&", such as "heroId=1001&tab=2". Items without
/// "=" are ignored, a later key wins, and neither keys nor values can hold "&" or "=".
class PageOptions {
public:
    /// Replaces the options by those of `text`.
    void Parse(std::string_view text);
    /// Every pair as key, "=", value, "&", in the order the keys first came; empty when there are none.
    std::string Save() const;

    /// The value, or the empty string.
    std::string Get(std::string_view key) const;
    /// The value read as a decimal integer; 0 when the key is absent. Throws base::FormatError for another value.
    std::int32_t GetInt(std::string_view key) const;
    std::int64_t GetLong(std::string_view key) const;
    /// "True" or "False" in any letter case, blanks around it ignored; otherwise `fallback`.
    bool GetBool(std::string_view key, bool fallback) const;
    void Set(std::string_view key, std::string value);

    const base::OrderedMap<std::string, std::string>& All() const { return values_; }

private:
    base::OrderedMap<std::string, std::string> values_;
};

}  // namespace PELQ
