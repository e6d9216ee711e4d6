#include "tools/drive/PagePictures.h"

#include <algorithm>
#include <cmath>
#include <system_error>
#include <utility>

#include <unistd.h>

#include "engine/frame/Application.h"
#include "engine/headless/DriveScript.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "tools/drive/DriveClient.h"
#include "ui/base/UIPage.h"
#include "ui/boxes/UIBoxManager.h"
#include "ui/pages/UIPageManager.h"
#include "ui/root/UICanvasOrderRoot.h"

namespace {

/// Pages and sub-pages that are not shown stay active, moved far off the screen.
bool OnScreen(const engine::GameObject& object) {
    return object.ActiveSelf() && std::abs(object.AnchoredPosition().x) < 1;
}

}  // namespace

PagePictures::PagePictures(std::filesystem::path folder) : folder_(std::move(folder)) {
    std::filesystem::create_directories(folder_);
}

std::unique_ptr<PagePictures> PagePictures::Attach(engine::DriveScript& driver, DriveClient& client,
                                                   const std::filesystem::path& folder) {
    if (folder.empty()) return nullptr;
    auto pictures = std::make_unique<PagePictures>(folder);
    driver.SetAfterCommand(
        [&client, taker = pictures.get()](std::string_view command) { taker->Look(client.App(), command); });
    return pictures;
}

std::string PagePictures::PageOnTop() {
    // The network error box lies over every page, on a layer of its own outside the page stack.
    if (PELQ::UIBoxManager::Exists()) {
        const engine::GameObject* box = PELQ::UIBoxManager::Instance().NetError();
        if (box && box->ActiveInHierarchy()) return "UIBox-NetErrorBox";
    }
    if (!PELQ::UIPageManager::Exists()) return {};
    const PELQ::UIPage* top = nullptr;
    int topOrder = 0;
    for (const auto& [name, page] : PELQ::UIPageManager::Instance().MemoryPages()) {
        if (!page || !page->IsOpened() || !OnScreen(page->Owner())) continue;
        const int order = page->canvasData() ? page->canvasData()->baseOrder() : 0;
        if (!top || order > topOrder) {
            top = page.Get();
            topOrder = order;
        }
    }
    if (!top || top->IsAniming()) return {};
    // A second copy of a page (`RewardPage@@2`) is the same page.
    std::string name = top->Name().substr(0, top->Name().find(PELQ::UIPageManager::m_samePageSuffix));
    std::ranges::replace(name, '/', '-');
    if (name == "MainPage") {
        const auto holder = top->Owner().Find("battleContent/subPageTrans");
        if (!holder || !holder->ActiveInHierarchy()) return name;
        for (const engine::GameObject* sub : holder->Children()) {
            if (OnScreen(*sub)) return name + "-" + sub->Name();
        }
        // Between two sub-pages, as one slides in.
        return {};
    }
    return name;
}

void PagePictures::Look(engine::Application& app, std::string_view command) {
    constexpr std::string_view kLooks[] = {"until", "expect", "refute", "wait", "shot"};
    if (std::ranges::find(kLooks, command) == std::end(kLooks)) return;
    const std::string page = PageOnTop();
    if (page.empty() || !app.GetRenderer()) return;
    const std::filesystem::path file = folder_ / (page + ".png");
    std::error_code error;
    if (!taken_.contains(page) && std::filesystem::exists(file, error)) return;
    // As `shot` does: a frame drawn whole, since one drawn in areas presents only what changed.
    app.Redraw();
    app.Step();
    // Written aside and moved in, so that a script filling the folder beside this one never reads half a picture.
    const std::filesystem::path partial = folder_ / (page + ".png." + std::to_string(::getpid()));
    if (app.GetRenderer()->SavePng(partial)) {
        std::filesystem::rename(partial, file, error);
        if (!error) taken_.insert(page);
    }
    std::filesystem::remove(partial, error);
}
