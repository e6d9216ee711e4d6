/*
 * Finds a platform's record by using the id's number as the index, so the table has to stay in id
 * order.
 */
#include "platform/PlatformData.h"

#include <stdexcept>

namespace PELQ {

const std::array<PlatformData, 4> PlatformData::platformDatas = {
    PlatformData{PlatformId::Editor},
    PlatformData{PlatformId::Appstore},
    PlatformData{PlatformId::GooglePlay},
    PlatformData{PlatformId::AndroidNormal},
};

const PlatformData& PlatformData::Of(PlatformId id) {
    const auto index = static_cast<std::size_t>(id);
    // A negative id becomes a huge index and is refused here too.
    if (index >= platformDatas.size()) throw std::out_of_range("no such platform: " + std::to_string(index));
    return platformDatas[index];
}

}  // namespace PELQ
