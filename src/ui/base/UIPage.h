#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Ref.h"
#include "ui/base/UIBase.h"
#include "ui/base/Vector3.h"

namespace PELQ {

class UIAlphaCtrl;
class UICanvasOrderRoot;

/// The base of every screen and dialog opened by page key through the page manager. Its type decides the open and
/// close rules: a full-screen page closes what lies under it, a cover page lies over the page under it and pauses it.
/// A closed page is parked at its own off-screen place, not deactivated, so that its objects, timers and sub-pages
/// live on; a page not kept in memory is destroyed at every close instead.
class UIPage : public UIBase {
public:
    enum class PageTypeEnum { FULL_SCREEN = 0, COVER_SCREEN = 1 };

    void Describe(engine::Fields& fields) override;

    void Load();
    void Open(std::string_view options, Vector3 openWorldPos);
    void Reopen(std::string_view options, Vector3 openWorldPos);
    void Show();
    void Hide();
    /// Whether the page's object is active; a parked page still is.
    virtual bool IsShow() const;
    /// Asks the page manager to close this page, with the click sound; nothing while it animates.
    void Close();
    /// Closes the sub-pages and runs the close hook, leaving the stack and the place alone.
    void PgaeToClose();
    /// Destroys the sub-pages, runs the destroy hook and destroys the page's object.
    void Destroy();
    void OnCoverPageOpen(UIPage* coverPage);
    void OnCoverPageRemove(UIPage* coverPage);
    void OnSaveOptString() override;

    const std::string& Name() const;
    void SetName(std::string name);
    PageTypeEnum PageType() const { return m_pageType; }
    void SetPageType(PageTypeEnum type) { m_pageType = type; }
    UICanvasOrderRoot* canvasData() const { return canvasData_.Get(); }
    void SetCanvasData(UICanvasOrderRoot* data);
    UIAlphaCtrl& alphaCtrl();
    bool IsAniming() const { return animing; }
    bool IsOpened() const { return m_isOpened; }
    void SetOpened(bool opened) { m_isOpened = opened; }
    bool IsAlwaysInMemery() const { return m_alwaysInMemerys; }
    void SetAlwaysInMemery(bool keep) { m_alwaysInMemerys = keep; }

    /// Where the page was last opened from, for its own use.
    Vector3 OpenWorldPos;

    // Hooks, empty here; an override calls the base first.
    virtual void DoOpen() {}
    virtual void DoReopen() {}
    virtual void DoDestroy() {}
    virtual void DoClose() {}
    virtual void DoShow() {}
    virtual void DoHide() {}
    virtual void DoLoad() {}
    virtual void DoOnCoverPageOpen(UIPage* /*coverPage*/) {}
    virtual void DoOnCoverPageRemove(UIPage* /*coverPage*/) {}

protected:
    bool animing = false;

private:
    PageTypeEnum m_pageType = PageTypeEnum::FULL_SCREEN;
    bool m_alwaysInMemerys = true;
    bool m_isOpened = false;
    engine::Ref<UIAlphaCtrl> _alphaCtrl;
    engine::Ref<UICanvasOrderRoot> canvasData_;
};

}  // namespace PELQ
