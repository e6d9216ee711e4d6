#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/OrderedMap.h"
#include "base/Strings.h"

namespace PELQ {

/// A record whose numeric members can be read by name.
class NamedNumbers {
public:
    virtual ~NamedNumbers() = default;
    virtual std::optional<double> NumberNamed(std::string_view name) const = 0;
};

/// Splits and joins the compact list texts that records hold and the server receives. The joiners always end with a
/// trailing separator, and the readers drop empty parts.
class CommonUtil {
public:
    using SplitOptions = base::EmptyParts;

    static std::vector<std::string> GetSplitString(std::string_view source, char split,
                                                   SplitOptions s = SplitOptions::Keep);
    static std::vector<std::string> GetSplitString(std::string_view source, std::string_view splits,
                                                   SplitOptions s = SplitOptions::Keep);
    /// Throws base::FormatError for a part that is not a whole number.
    static std::vector<int> GetIntSplitString(std::string_view source, char split, SplitOptions s = SplitOptions::Keep);

    static std::string CombineList(const std::vector<int>& datas, std::string_view split);
    static std::string CombineList(const std::vector<std::string>& datas, std::string_view split);
    static std::string CombineDict(const base::OrderedMap<std::string, int>& data, std::string_view split);
    static std::string CombineDict(const base::OrderedMap<std::string, double>& data, std::string_view split);
    static std::string CombineArray(const std::vector<std::string>& hero_array, std::string_view split);

    /// The member of that name, or 0.
    static double GetRefVal(const NamedNumbers* o, std::string_view val);
};

}  // namespace PELQ
