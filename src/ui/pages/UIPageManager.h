#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/OrderedMap.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "ui/base/UIBase.h"
#include "ui/base/UIPage.h"
#include "ui/base/Vector3.h"

namespace PELQ {

/// The one entry through which screens open and close. It loads pages by key from "UI/Pages/" and caches them, keeps
/// the page stack (a record for each open or covered page), applies the rules of the two page types, gives each page
/// that opens a sorting order above every open page, and every frame ticks the current page's chain.
///
/// A page key names one instance: its template is the text before the first "@@", and what follows only makes the key
/// unique, so that several copies of a box can be open at once. Hooks run inside these operations and may open or
/// close pages themselves; the stack is walked by index over copied records for that reason.
class UIPageManager : public UIBase {
public:
    static constexpr std::string_view kPagePath = "UI/Pages/";
    static constexpr std::string_view m_samePageSuffix = "@@";
    static constexpr std::string_view m_spliteStr = "##";

    /// One record of the stack.
    struct PageStackData {
        std::string pageName;
        std::string pageOption;
        UIPage::PageTypeEnum type = UIPage::PageTypeEnum::FULL_SCREEN;
        Vector3 openWorldPos;
        /// Key, option and type, each followed by "##".
        std::string ToString() const;
    };

    static UIPageManager& Instance();
    static bool Exists() { return static_cast<bool>(m_instance); }
    /// Closes every page, destroys the cached ones and the manager; the next use makes a new one.
    static void Release();

    UIPage* OpenPage(std::string_view pageName, std::string_view option);
    /// Opens or re-opens the page of that key; null, changing nothing, when it cannot be loaded.
    UIPage* OpenPage(std::string_view pageName, std::string_view option, Vector3 openWorldPos);
    void ClosePage(UIPage* page);
    /// Closes pages from the top until one record is left.
    void ClosePagesRetainBottom();
    /// Closes every open page, without cover notices or re-opening, and empties the stack.
    void CloseAllPage();

    UIPage* GetPage(std::string_view pageName) const;
    /// The first cached page, open or not, whose object carries a T.
    template <class T>
    T* GetPage() const {
        for (const auto& entry : m_memoryPages) {
            const engine::Ref<UIPage>& page = entry.second;
            if (!page) continue;
            const engine::GameObject& object = page->Owner();
            if (const auto found = object.Get<T>()) return found.Get();
        }
        return nullptr;
    }
    UIPage* GetPageFromKey(const PageStackData* record) const;
    /// The page of the top record, or null.
    UIPage* CurPage() const;
    void SavePageOption(UIPage* page, std::string_view option);

    static std::string GetPrefabName(std::string_view pageName);
    int CurrentOrder() const { return currentOrder; }
    const std::vector<PageStackData>& Stack() const { return m_pageStack; }
    const base::OrderedMap<std::string, engine::Ref<UIPage>>& MemoryPages() const { return m_memoryPages; }

protected:
    void OnFrame() override;
    void OnDestroyed() override;

private:
    UIPage* LoadPage(std::string_view pageName);
    void DoOpenPage(UIPage& page, std::string_view option, Vector3 openWorldPos);
    void DoClosePage(UIPage& page);
    /// Raises the running order above every open page but `page`, and gives it to `page`.
    void RaiseOrder(UIPage& page);
    void OpenStackPages();
    void OpenStackPages(int index);
    UIPage* OpenPageForInnerStack(const PageStackData& record, int index);
    /// A cover page that opens while it is still open lower in the stack is closed first, to open afresh.
    UIPage* CloseLowerCopy(UIPage& page, std::string_view pageName);
    /// After a cover page closed: the page now on top is told, or opened when it was closed meanwhile.
    void UncoverTop(UIPage& coverPage);

    void StackPush(PageStackData record) { m_pageStack.push_back(std::move(record)); }
    void StackPushIndex(PageStackData record, int index);
    bool StackPop(PageStackData* popped = nullptr);
    int StackRemove(std::string_view pageName);
    const PageStackData* StackIndex(int index) const;
    const PageStackData* StackTopKey() const { return m_pageStack.empty() ? nullptr : &m_pageStack.back(); }
    const PageStackData* StackBottomKey() const { return m_pageStack.empty() ? nullptr : &m_pageStack.front(); }
    void AddMemeryPage(const std::string& pageName, UIPage& page);
    void RemoveMemeryPage(const std::string& pageName);
    void DestoryMemoryPages();

    static inline engine::Ref<UIPageManager> m_instance;
    base::OrderedMap<std::string, engine::Ref<UIPage>> m_memoryPages;
    std::vector<PageStackData> m_pageStack;
    int currentOrder = 0;
    bool retainingBottom_ = false;
};

}  // namespace PELQ
