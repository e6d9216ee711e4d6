/*
 * Keeps a panel's sub-pages in a list keyed by C++ type and carries lifecycle calls and ticks down
 * to them. Adding one loads its template, registers it, gives it an owner and a parking place and
 * runs its Load; MoveInSubPageOf later brings it into view. The page options are held both as text
 * and as parsed pairs, and setting either one rebuilds the other.
 */
#include "ui/base/UIBase.h"

#include <stdexcept>

#include "app/util/VetraTools.h"
#include "base/Log.h"
#include "base/TypeName.h"
#include "ui/base/UIPage.h"
#include "ui/base/UISubPage.h"
#include "ui/tools/UITools.h"

namespace PELQ {

// The counter is shared by all panels and only grows: the first caller gets 10000, the next 11000,
// and no place is handed out twice.
float UIBase::TakeOutScreenPos() {
    const float position = outScreenStartPos;
    outScreenStartPos += 1000;
    return position;
}

UISubPage* UIBase::AddSubChildOf(const std::type_info& type, std::string_view res, engine::GameObject& parentGo,
                                 UISubPage* (*find)(engine::GameObject&)) {
    engine::GameObject* object = UITools::LoadUIObject(res, &parentGo);
    // A sub-page lives as long as its page: under a page kept in memory, its template is wanted this once.
    const engine::Ref<UIPage> page = parentGo.GetInParent<UIPage>();
    if (object && page && page->IsAlwaysInMemery()) UITools::ForgetTemplate(res);
    if (object) VetraTools::SetFullScreenParent(*object, &parentGo);
    UISubPage* subPage = object ? find(*object) : nullptr;
    if (!RegisterSubPage(type, subPage) || !subPage) return nullptr;
    subPage->owner = engine::Ref<UIBase>(this);
    // Must come before Load, which parks the sub-page at this position.
    subPage->outScreenPos = TakeOutScreenPos();
    subPage->Load();
    return subPage;
}

bool UIBase::RegisterSubPage(const std::type_info& type, UISubPage* subPage) {
    for (const auto& [registered, page] : uiSubPages_) {
        if (*registered == type) {
            base::LogError("sub-page " + base::TypeName(type) + " is registered already in " + Owner().Name());
            return false;
        }
    }
    uiSubPages_.emplace_back(&type, engine::Ref<UISubPage>(subPage));
    return true;
}

UISubPage* UIBase::SubPageOf(const std::type_info& type) const {
    for (const auto& [registered, page] : uiSubPages_) {
        if (*registered == type) return page.Get();
    }
    return nullptr;
}

void UIBase::MoveInSubPageOf(const std::type_info& type, bool force, std::string_view options) {
    const auto found =
        std::find_if(uiSubPages_.begin(), uiSubPages_.end(), [&](const auto& entry) { return *entry.first == type; });
    if (found == uiSubPages_.end()) {
        throw std::logic_error("no sub-page " + base::TypeName(type) + " is registered in " + Owner().Name());
    }
    const engine::Ref<UISubPage> target = found->second;
    // An entry whose sub-page is null passes this check: the others still move out, and nothing
    // moves in.
    if (target && target->InScreen && !force) return;
    // Walks a copy, because a move hook may register another sub-page and so reallocate the list
    // under the loop.
    const auto entries = uiSubPages_;
    for (const auto& [registered, page] : entries) {
        if (!page) continue;
        if (*registered == type) {
            // Set before the move, so the sub-page's own hook already finds itself current.
            curSubPage_ = page;
            page->MoveInScreen(force, options);
        } else {
            // Sub-pages that are out already get this call too, so their move-out hook can run
            // several times in a row.
            page->MoveOutScreen(force);
        }
    }
}

std::vector<UISubPage*> UIBase::LiveSubPages() const {
    std::vector<UISubPage*> live;
    for (const auto& [type, page] : uiSubPages_) {
        if (page) live.push_back(page.Get());
    }
    return live;
}

void UIBase::OpenChilds() {
    // LiveSubPages returns a separate vector, so a hook that adds a sub-page does not disturb this
    // loop; the newcomer is not visited in this pass.
    for (UISubPage* page : LiveSubPages()) page->Open();
}

void UIBase::CloseChilds() {
    for (UISubPage* page : LiveSubPages()) page->Close();
}

void UIBase::PauseChilds() {
    for (UISubPage* page : LiveSubPages()) page->Pause();
}

void UIBase::ResumeChilds(UIPage* coverPage) {
    for (UISubPage* page : LiveSubPages()) page->Resume(coverPage);
}

void UIBase::DestroyChilds() {
    for (UISubPage* page : LiveSubPages()) page->Destroy();
    // Emptying the list frees the types for a new registration.
    uiSubPages_.clear();
}

void UIBase::SetOptionString(std::string_view options) {
    m_optionString = options;
    ParseOptString();
}

void UIBase::ParseOptString() {
    m_options.Parse(m_optionString);
}

std::string UIBase::GetOptionValue(std::string_view key) const {
    return m_options.Get(key);
}

void UIBase::SetOptionValue(std::string_view key, std::string value) {
    m_options.Set(key, std::move(value));
    // Rewrites the text from the pairs: with "tab=2", setting "heroId" to "7" gives
    // "tab=2&heroId=7&".
    SaveOptString();
}

void UIBase::CurrentPageTick(float deltaTime) {
    OnCurrentPageTick(deltaTime);
    // Calls the hook, not CurrentPageTick, which would walk the rest of the chain again and tick
    // the deeper sub-pages more than once.
    for (UISubPage* next = CurSubPage(); next; next = next->CurSubPage()) next->OnCurrentPageTick(deltaTime);
}

}  // namespace PELQ
