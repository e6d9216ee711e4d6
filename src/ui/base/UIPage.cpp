/*
 * Takes a page through loading, opening, hiding, closing and destruction, joining fixed work with
 * a hook for the derived class at each stage. Closing is split: Close asks the page manager, while
 * PgaeToClose does the page's own part. Show and Hide only move the object between x 0 and its
 * parking place.
 */
#include "ui/base/UIPage.h"

#include "base/PELQDebug.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "ui/pages/UIPageManager.h"
#include "ui/root/UICanvasOrderRoot.h"
#include "ui/tools/UISound.h"
#include "ui/widgets/UIAlphaCtrl.h"

namespace PELQ {

void UIPage::Describe(engine::Fields& fields) {
    UIBase::Describe(fields);
    fields.Enum("m_pageType", m_pageType,
                {{"FULL_SCREEN", PageTypeEnum::FULL_SCREEN}, {"COVER_SCREEN", PageTypeEnum::COVER_SCREEN}});
    fields.Value("m_alwaysInMemerys", m_alwaysInMemerys);
}

void UIPage::Load() {
    PELQDebug::Log(Name() + " Load");
    outScreenPos = TakeOutScreenPos();
    DoLoad();
}

void UIPage::Open(std::string_view options, Vector3 openWorldPos) {
    PELQDebug::Log(Name() + " open");
    m_isOpened = true;
    SetOptionString(options);
    OpenWorldPos = openWorldPos;
    // The hook runs after the options and position are stored, so it can read them, and before the
    // sub-pages open, so those it adds are opened too.
    DoOpen();
    OpenChilds();
}

// Unlike Open, this leaves the opened flag and the sub-pages alone.
void UIPage::Reopen(std::string_view options, Vector3 openWorldPos) {
    SetOptionString(options);
    OpenWorldPos = openWorldPos;
    DoReopen();
}

void UIPage::Show() {
    Owner().SetAnchoredPosition({0, 0});
    DoShow();
}

void UIPage::Hide() {
    Owner().SetAnchoredPosition({outScreenPos, 0});
    DoHide();
}

bool UIPage::IsShow() const {
    return Owner().ActiveSelf();
}

void UIPage::Close() {
    if (animing) return;
    UISound::PlaySourceClip("audio/ui/ui_button");
    UIPageManager::Instance().ClosePage(this);
}

void UIPage::PgaeToClose() {
    CloseChilds();
    m_isOpened = false;
    DoClose();
}

void UIPage::Destroy() {
    DestroyChilds();
    m_isOpened = false;
    DoDestroy();
    // Comes last, so the hooks of the sub-pages and of the page still have the object to work
    // with.
    Owner().Destroy();
}

void UIPage::OnCoverPageOpen(UIPage* coverPage) {
    DoOnCoverPageOpen(coverPage);
    PauseChilds();
}

void UIPage::OnCoverPageRemove(UIPage* coverPage) {
    DoOnCoverPageRemove(coverPage);
    ResumeChilds(coverPage);
}

void UIPage::OnSaveOptString() {
    UIPageManager::Instance().SavePageOption(this, OptionString());
}

const std::string& UIPage::Name() const {
    return Owner().Name();
}

void UIPage::SetName(std::string name) {
    Owner().SetName(std::move(name));
}

void UIPage::SetCanvasData(UICanvasOrderRoot* data) {
    canvasData_ = engine::Ref<UICanvasOrderRoot>(data);
}

UIAlphaCtrl& UIPage::alphaCtrl() {
    // Found or added at first use, and fetched again if the cached component no longer exists.
    if (!_alphaCtrl) _alphaCtrl = engine::Ref<UIAlphaCtrl>(Owner().GetOrAdd<UIAlphaCtrl>());
    return *_alphaCtrl;
}

}  // namespace PELQ
