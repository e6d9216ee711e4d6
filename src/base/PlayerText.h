#pragma once

#include <string>
#include <string_view>

namespace PELQ {

/// Text that a player typed, such as a name, shown as it was typed. Where it stands alone its label has rich text
/// off; where it sits inside coloured text it is escaped here, so that no tag in it opens or closes markup.
class PlayerText {
public:
    /// Every "<" is followed by an empty bold pair, which breaks any tag it might begin and shows nothing itself.
    static std::string EscapeMarkup(std::string_view text);
};

}  // namespace PELQ
