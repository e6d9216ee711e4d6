#pragma once

#include <string_view>

#include "ui/base/UIPart.h"

namespace PELQ {

/// The reward page, which the item screens build: it lists what the player got. The page of the template
/// "UI/Pages/RewardPage" implements it for the list type that its callers pass.
template <class DropList>
class RewardShower {
public:
    virtual ~RewardShower() = default;
    virtual void ShowRewards(const DropList& drops) = 0;
};

/// The notice page's web view, which the login pages build on the template "ui/component/WebPage".
class NoticePanel : public UIPart {
public:
    virtual void Show(std::string_view url) = 0;
    virtual void OnCloseWeb() = 0;
};

}  // namespace PELQ
