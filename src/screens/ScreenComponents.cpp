#include "screens/ScreenComponents.h"

#include <mutex>

#include "engine/scene/ComponentTypes.h"
#include "screens/heroes/items/CommonModelComponent.h"
#include "screens/heroes/items/RechargeItemDetailComponent.h"
#include "screens/heroes/items/RewardItemComponent.h"
#include "screens/heroes/items/RewardPage.h"
#include "screens/heroes/items/RewardSubComponent.h"
#include "ui/UIComponents.h"

namespace PELQ {

namespace {

template <class T>
void Class(const char* name) {
    engine::ComponentTypes::Register<T>(name);
}

}  // namespace

void RegisterScreenComponents() {
    static std::once_flag once;
    std::call_once(once, [] {
        RegisterUIComponents();
        Class<CommonModelComponent>("CommonModelComponent");
        Class<RewardItemComponent>("RewardItemComponent");
        Class<RewardSubComponent>("RewardSubComponent");
        Class<RewardPage>("RewardPage");
        Class<RechargeItemDetailComponent>("RechargeItemDetailComponent");
    });
}

}  // namespace PELQ
