/*
 * Looks up a page's template before opening it and ties buttons to pages. BindOpen goes through
 * OnTap to OpenFrom, so a bound key is checked at each tap and not when it is bound: a wrong one
 * shows up only as an error line on tapping. OnTap and BindOpen set the same click slot of the
 * button, so the later of two calls wins.
 */
#include "screens/common/ScreenPages.h"

#include <utility>

#include "base/Log.h"
#include "engine/scene/GameObject.h"
#include "ui/pages/UIPageManager.h"
#include "ui/tools/UITools.h"
#include "ui/tools/WispEventListener.h"

namespace PELQ {

bool ScreenPages::Exists(std::string_view pageKey) {
    const std::string path = std::string(UIPageManager::kPagePath) + UIPageManager::GetPrefabName(pageKey);
    return UITools::HasTemplate(path);
}

UIPage* ScreenPages::OpenFrom(const engine::GameObject& from, std::string_view pageKey, std::string_view options) {
    if (!Exists(pageKey)) {
        base::LogError("There is no page " + std::string(pageKey));
        return nullptr;
    }
    const engine::Vec2 at = from.WorldPosition();
    return UIPageManager::Instance().OpenPage(pageKey, options, Vector3{at.x, at.y, 0});
}

UIPage* ScreenPages::Open(std::string_view pageKey, std::string_view options) {
    if (!Exists(pageKey)) {
        base::LogError("There is no page " + std::string(pageKey));
        return nullptr;
    }
    return UIPageManager::Instance().OpenPage(pageKey, options);
}

void ScreenPages::OnTap(engine::GameObject& button, std::function<void(engine::GameObject& tapped)> action) {
    WispEventListener::Get(button).onClick.Set(std::move(action));
}

void ScreenPages::BindOpen(engine::GameObject& button, std::string pageKey, std::string options) {
    // The handler owns both strings, because the tap comes after this call has returned and
    // OpenFrom takes only views.
    OnTap(button, [pageKey = std::move(pageKey), options = std::move(options)](engine::GameObject& tapped) {
        OpenFrom(tapped, pageKey, options);
    });
}

void ScreenPages::Unbind(engine::GameObject& button) {
    WispEventListener::Get(button).onClick.Clear();
}

}  // namespace PELQ
