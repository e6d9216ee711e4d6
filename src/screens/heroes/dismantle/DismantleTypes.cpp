/*
 * Finds a selection key's tab by its place in kSelectKeys and turns id lists into option text and
 * back; the empty part after ToOption's last comma is dropped by FromOption.
 */
#include "screens/heroes/dismantle/DismantleTypes.h"

#include "app/util/CommonUtil.h"

namespace PELQ {

int DismantleTypes::SelectTab(std::string_view key) {
    for (std::size_t i = 0; i < kSelectKeys.size(); ++i) {
        if (kSelectKeys[i] == key) return static_cast<int>(i);
    }
    return -1;
}

std::string DismantleTypes::ToOption(const std::vector<std::string>& ids) {
    return CommonUtil::CombineList(ids, ",");
}

std::vector<std::string> DismantleTypes::FromOption(std::string_view option) {
    return CommonUtil::GetSplitString(option, ',', CommonUtil::SplitOptions::Drop);
}

}  // namespace PELQ
