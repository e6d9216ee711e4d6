/*
 * Keeps two structures in step: a stack of records in opening order and a cache of live pages by
 * key. Opening loads the page, notifies or closes what lies beneath, pushes the record and then
 * runs the page; closing takes the record off first, then restores or notifies its neighbours. A
 * record can outlive its page, because a full-screen page closes those under it but leaves their
 * records, from which they are later opened again. DoOpenPage and DoClosePage also move the
 * running sorting order that every page shares.
 */
#include "ui/pages/UIPageManager.h"

#include <algorithm>

#include "app/util/VetraTools.h"
#include "base/Log.h"
#include "engine/draw/Canvas.h"
#include "engine/frame/Time.h"
#include "engine/scene/Scene.h"
#include "ui/root/UICanvasOrderRoot.h"
#include "ui/root/UIManager.h"
#include "ui/tools/UITools.h"

namespace PELQ {

namespace {

// Leaves room for a page's inner canvases: one with base order 30 on a page at 100 draws at 130,
// still under a page at 200.
constexpr int kOrderStep = 100;

}  // namespace

std::string UIPageManager::PageStackData::ToString() const {
    return pageName + std::string(m_spliteStr) + pageOption + std::string(m_spliteStr) +
           std::to_string(static_cast<int>(type)) + std::string(m_spliteStr);
}

UIPageManager& UIPageManager::Instance() {
    if (!m_instance) {
        engine::GameObject& object = UITools::Scene().Create("UIPageManager");
        UITools::Scene().KeepAcrossLoads(object);
        m_instance = engine::Ref<UIPageManager>(object.Add<UIPageManager>());
    }
    return *m_instance;
}

void UIPageManager::Release() {
    if (UIPageManager* manager = m_instance.Get()) {
        // Open pages go through their normal close first; what DestoryMemoryPages then finds in
        // the cache are the pages kept in memory.
        manager->CloseAllPage();
        manager->DestoryMemoryPages();
        manager->Owner().Destroy();
    }
    m_instance = nullptr;
}

void UIPageManager::OnDestroyed() {
    // The comparison lets a manager that is destroyed late leave the reference to a newer one
    // untouched.
    if (m_instance.Get() == this) m_instance = nullptr;
}

void UIPageManager::OnFrame() {
    if (UIPage* page = CurPage()) page->CurrentPageTick(static_cast<float>(GetTime().Delta()));
}

// --- Opening --------------------------------------------------------------------------------------------------------

UIPage* UIPageManager::OpenPage(std::string_view pageName, std::string_view option) {
    return OpenPage(pageName, option, {1, 1, 1});
}

UIPage* UIPageManager::OpenPage(std::string_view pageName, std::string_view option, Vector3 openWorldPos) {
    // The key is already on top, so the page is re-opened in place: no record is pushed and
    // nothing beneath is notified. Option and position are set before DoReopen so that the page
    // can read them there.
    if (UIPage* current = CurPage(); current && current->Name() == pageName) {
        RaiseOrder(*current);
        current->Show();
        current->SetOptionString(option);
        current->OpenWorldPos = openWorldPos;
        current->DoReopen();
        return current;
    }

    UIPage* page = LoadPage(pageName);
    if (!page) return nullptr;
    // The top page was handled above, so an open page here lies lower down. Closing it leaves its
    // old record on the stack; the key is then recorded twice, and UncoverTop can bring the older
    // one back.
    if (page->PageType() == UIPage::PageTypeEnum::COVER_SCREEN && page->IsOpened()) {
        page = CloseLowerCopy(*page, pageName);
        if (!page) return nullptr;
    }

    if (UIPage* current = CurPage()) {
        if (page->PageType() == UIPage::PageTypeEnum::COVER_SCREEN) {
            current->OnCoverPageOpen(page);
        } else {
            // Only pages are closed here, their records stay. With A full-screen and B and C
            // covering it, opening full-screen D closes C, B and A and leaves the stack A, B, C,
            // D; closing D later opens A, B and C again.
            const std::vector<PageStackData> records = m_pageStack;
            for (auto record = records.rbegin(); record != records.rend(); ++record) {
                UIPage* below = GetPage(record->pageName);
                if (!below) continue;
                if (below->IsOpened()) DoClosePage(*below);
                // Pages under a full-screen record were closed by it already.
                if (record->type == UIPage::PageTypeEnum::FULL_SCREEN) break;
            }
            // Closing may have destroyed this very page, when it was open lower down and is not kept in memory.
            if (GetPage(pageName) != page) page = LoadPage(pageName);
            if (!page) return nullptr;
        }
    }

    // The record goes on before the page runs, so that CurPage already returns this page while it
    // opens, and a page opened from its hooks lands above it.
    StackPush({std::string(pageName), std::string(option), page->PageType(), openWorldPos});
    DoOpenPage(*page, option, openWorldPos);
    return page;
}

UIPage* UIPageManager::CloseLowerCopy(UIPage& page, std::string_view pageName) {
    DoClosePage(page);
    // Only the address is compared. A page not kept in memory has left the cache by now and is
    // loaded anew, while a kept one is used again.
    return GetPage(pageName) == &page ? &page : LoadPage(pageName);
}

void UIPageManager::DoOpenPage(UIPage& page, std::string_view option, Vector3 openWorldPos) {
    RaiseOrder(page);
    // Read before Show, so the choice between Open and DoReopen rests on the state the page had on
    // entry.
    const bool wasOpen = page.IsOpened();
    page.Show();
    if (wasOpen) {
        page.SetOptionString(option);
        page.OpenWorldPos = openWorldPos;
        page.DoReopen();
    } else {
        page.Open(option, openWorldPos);
    }
}

void UIPageManager::RaiseOrder(UIPage& page) {
    // The counter alone is not enough. With pages at 100, 200 and 300, closing the middle one
    // lowers it to 200 while the top page still draws at 300; the scan finds that 300, and the
    // next page gets 400.
    int highest = currentOrder;
    for (const auto& [key, cached] : m_memoryPages) {
        if (!cached || cached.Get() == &page || !cached->IsOpened() || !cached->canvasData()) continue;
        highest = std::max(highest, cached->canvasData()->AdditionalOrder());
    }
    currentOrder = highest + kOrderStep;
    if (UICanvasOrderRoot* order = page.canvasData()) order->ResetAddtionalOrder(currentOrder);
}

UIPage* UIPageManager::LoadPage(std::string_view pageName) {
    if (pageName.empty()) return nullptr;
    if (const auto cached = m_memoryPages.Find(pageName)) {
        if (*cached) return cached->Get();
        // A leftover entry whose page is gone has to be dropped, or AddMemeryPage below would
        // report the key as existing.
        m_memoryPages.Remove(pageName);
    }
    const std::string key(pageName);
    const std::string path = std::string(kPagePath) + GetPrefabName(pageName);
    engine::GameObject* object = UITools::LoadUIObject(path, nullptr);
    if (!object) {
        base::LogError("Cannot find the page " + key);
        return nullptr;
    }
    // The object carries the full key, suffix included, although its template was found by the
    // part before the suffix.
    object->SetName(key);
    object->SetLocalScale(1);
    UIPage* page = object->Get<UIPage>().Get();
    if (!page) {
        base::LogError("Page " + key + " Not Add UIPage Script");
        return nullptr;
    }
    engine::Canvas& canvas = object->GetOrAdd<engine::Canvas>();
    VetraTools::SetFullScreenParent(*object, UIManager::Instance().rootMain.Get());
    UIManager::SetCanvasLayer(canvas, UILayerEnum::MAIN, 0);
    // A page kept in memory is made from its template once; one that goes when it closes is made again each time.
    if (page->IsAlwaysInMemery()) UITools::ForgetTemplate(path);
    page->Load();
    // Set up after Load, so that canvases the page creates while loading are recorded too. The
    // page enters the cache last, so GetPage does not find it until it is ready.
    UICanvasOrderRoot& order = object->GetOrAdd<UICanvasOrderRoot>();
    page->SetCanvasData(&order);
    order.Init();
    AddMemeryPage(key, *page);
    return page;
}

std::string UIPageManager::GetPrefabName(std::string_view pageName) {
    // "Box@@2" gives "Box". Without a suffix find returns npos, and substr then keeps the whole
    // key.
    return std::string(pageName.substr(0, pageName.find(m_samePageSuffix)));
}

// --- Closing --------------------------------------------------------------------------------------------------------

void UIPageManager::ClosePage(UIPage* page) {
    if (!page) return;
    if (page == CurPage()) {
        // The last remaining page is not closed this way; CloseAllPage does that.
        if (m_pageStack.size() == 1) return;
        // The record must go before OpenStackPages runs, which would otherwise take this page's
        // own full-screen record and stop there.
        StackPop();
        if (page->PageType() == UIPage::PageTypeEnum::FULL_SCREEN) {
            // The pages beneath come back before this one goes, so there is no moment without a
            // page between the two.
            OpenStackPages();
            DoClosePage(*page);
        } else {
            UncoverTop(*page);
        }
        return;
    }

    // From here the page is not the top one. Once its record is erased, the returned index is the
    // place of the record that lay directly above it.
    const int index = StackRemove(page->Name());
    if (index < 0) {
        base::LogError("删除的页面，堆栈中不存在 :" + page->Name());
        return;
    }
    if (index == 0) {
        DoClosePage(*page);
        return;
    }
    // Removing a buried full-screen page brings back the pages it had closed, at their old places
    // beneath the records above. For a cover page only the page above is notified.
    if (page->PageType() == UIPage::PageTypeEnum::FULL_SCREEN) {
        OpenStackPages(index);
    } else if (const PageStackData* above = StackIndex(index)) {
        if (UIPage* abovePage = GetPage(above->pageName)) abovePage->OnCoverPageRemove(page);
    }
    DoClosePage(*page);
}

void UIPageManager::UncoverTop(UIPage& coverPage) {
    UIPage* top = CurPage();
    // The top record can name the closing page itself when its key was recorded twice. It then
    // takes the path below: closed first, then opened again from the older record.
    if (top && top != &coverPage && top->IsOpened()) {
        // Notified before the close, while the cover page still exists.
        top->OnCoverPageRemove(&coverPage);
        DoClosePage(coverPage);
        return;
    }
    DoClosePage(coverPage);
    // The record on top belongs to a page that was closed while it lay lower down: it comes back as it was opened.
    // Closing down to the bottom drops such records instead.
    if (m_pageStack.empty() || (retainingBottom_ && m_pageStack.size() > 1)) return;
    // Copied, because loading and opening may change the stack and would leave a reference
    // dangling.
    const PageStackData record = m_pageStack.back();
    UIPage* page = LoadPage(record.pageName);
    if (page && !page->IsOpened()) DoOpenPage(*page, record.pageOption, record.openWorldPos);
}

void UIPageManager::ClosePagesRetainBottom() {
    retainingBottom_ = true;
    while (m_pageStack.size() > 1) {
        const std::size_t before = m_pageStack.size();
        UIPage* top = CurPage();
        if (top && top->IsOpened()) {
            ClosePage(top);
        } else {
            // The page of this record is closed already or no longer cached, so there is only the
            // record to drop.
            StackPop();
        }
        // Hooks may have opened a page during the close and left the stack no shorter; one more
        // record is dropped so that the loop can move on.
        if (m_pageStack.size() >= before) StackPop();
    }
    retainingBottom_ = false;
}

void UIPageManager::CloseAllPage() {
    const std::vector<PageStackData> records = m_pageStack;
    for (auto record = records.rbegin(); record != records.rend(); ++record) {
        UIPage* page = GetPage(record->pageName);
        // Passes over pages that a full-screen page had closed earlier and whose records are still
        // listed.
        if (page && page->IsOpened()) DoClosePage(*page);
    }
    m_pageStack.clear();
}

void UIPageManager::DoClosePage(UIPage& page) {
    // Gives back the step RaiseOrder took, but never goes below zero. The stack is left alone
    // here; records are the callers' business.
    currentOrder = std::max(0, currentOrder - kOrderStep);
    const bool keep = page.IsAlwaysInMemery();
    // Out of the cache before the hooks run, so that a hook opening the same key loads a new page
    // instead of getting the one about to be destroyed.
    if (!keep) RemoveMemeryPage(page.Name());
    page.Hide();
    page.PgaeToClose();
    if (!keep) page.Destroy();
}

void UIPageManager::OpenStackPages() {
    std::vector<PageStackData> taken;
    PageStackData record;
    while (StackPop(&record)) {
        taken.push_back(record);
        // Stops after taking the nearest full-screen record, since nothing below it was visible.
        if (record.type == UIPage::PageTypeEnum::FULL_SCREEN) break;
    }
    // Deepest first: records taken as C, B, A are opened as A, B, C. OpenPage pushes each one
    // again and tells the page beneath about each cover.
    for (auto again = taken.rbegin(); again != taken.rend(); ++again) {
        OpenPage(again->pageName, again->pageOption, again->openWorldPos);
    }
}

// Here index is the place the removed record had. If A, B, D, E loses D, index is 2: B and A are
// taken out and put back at 1 and 0, and E stays on top.
void UIPageManager::OpenStackPages(int index) {
    std::vector<PageStackData> taken;
    for (int below = index - 1; below >= 0 && below < static_cast<int>(m_pageStack.size()); --below) {
        const PageStackData record = m_pageStack[static_cast<std::size_t>(below)];
        m_pageStack.erase(m_pageStack.begin() + below);
        taken.push_back(record);
        if (record.type == UIPage::PageTypeEnum::FULL_SCREEN) break;
    }
    int at = index - static_cast<int>(taken.size());
    for (auto again = taken.rbegin(); again != taken.rend(); ++again) OpenPageForInnerStack(*again, at++);
}

UIPage* UIPageManager::OpenPageForInnerStack(const PageStackData& record, int index) {
    UIPage* page = LoadPage(record.pageName);
    if (!page) return nullptr;
    // OpenPage would notify the current page and close those beneath; here only the page of the
    // record directly below is told, and nothing is closed.
    if (page->PageType() == UIPage::PageTypeEnum::COVER_SCREEN) {
        if (const PageStackData* below = StackIndex(index - 1)) {
            if (UIPage* belowPage = GetPage(below->pageName)) belowPage->OnCoverPageOpen(page);
        }
    }
    StackPushIndex({record.pageName, record.pageOption, page->PageType(), record.openWorldPos}, index);
    DoOpenPage(*page, record.pageOption, record.openWorldPos);
    return page;
}

// --- Queries --------------------------------------------------------------------------------------------------------

UIPage* UIPageManager::GetPage(std::string_view pageName) const {
    const auto cached = m_memoryPages.Find(pageName);
    // Null both for an unknown key and for an entry whose page has been destroyed; nothing is
    // loaded here.
    return cached ? cached->Get() : nullptr;
}

UIPage* UIPageManager::GetPageFromKey(const PageStackData* record) const {
    return record ? GetPage(record->pageName) : nullptr;
}

UIPage* UIPageManager::CurPage() const {
    // Null does not mean an empty stack, as the top record's page may have been destroyed. A page
    // kept in memory is returned even when closed, so callers check IsOpened.
    return GetPageFromKey(StackTopKey());
}

void UIPageManager::SavePageOption(UIPage* page, std::string_view option) {
    if (!page || page != CurPage()) return;
    // Rewrites the top record, so that a page closed under a full-screen one later comes back with
    // this option and its present position.
    m_pageStack.back() = {page->Name(), std::string(option), page->PageType(), page->OpenWorldPos};
}

// --- Stack and cache ------------------------------------------------------------------------------------------------

void UIPageManager::StackPushIndex(PageStackData record, int index) {
    // An index past the end appends: with three records, 5 becomes 3. A negative one inserts at
    // the bottom.
    const int at = std::clamp(index, 0, static_cast<int>(m_pageStack.size()));
    m_pageStack.insert(m_pageStack.begin() + at, std::move(record));
}

bool UIPageManager::StackPop(PageStackData* popped) {
    if (m_pageStack.empty()) return false;
    if (popped) *popped = m_pageStack.back();
    m_pageStack.pop_back();
    return true;
}

int UIPageManager::StackRemove(std::string_view pageName) {
    // Searched from the top, so when a key is recorded twice the newer record goes.
    for (int index = static_cast<int>(m_pageStack.size()) - 1; index >= 0; --index) {
        if (m_pageStack[static_cast<std::size_t>(index)].pageName == pageName) {
            m_pageStack.erase(m_pageStack.begin() + index);
            return index;
        }
    }
    return -1;
}

const UIPageManager::PageStackData* UIPageManager::StackIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(m_pageStack.size())) return nullptr;
    // Points into the vector, so it holds only until the stack next changes.
    return &m_pageStack[static_cast<std::size_t>(index)];
}

void UIPageManager::AddMemeryPage(const std::string& pageName, UIPage& page) {
    // A duplicate key is only logged; the new page still replaces the old entry.
    if (m_memoryPages.Contains(pageName)) base::LogError(pageName + "has already exist");
    m_memoryPages.Set(pageName, engine::Ref<UIPage>(page));
}

void UIPageManager::RemoveMemeryPage(const std::string& pageName) {
    if (!m_memoryPages.Remove(pageName)) base::LogError(pageName + "has not exist");
}

void UIPageManager::DestoryMemoryPages() {
    // A copy is walked, so that a page changing the cache while it is destroyed cannot disturb the
    // loop.
    const auto pages = m_memoryPages;
    for (const auto& [key, page] : pages) {
        if (page) {
            page->Destroy();
        } else {
            base::LogError("memory page be destory in error mode");
        }
    }
    m_memoryPages.Clear();
}

}  // namespace PELQ
