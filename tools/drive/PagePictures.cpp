#include "tools/drive/PagePictures.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include <unistd.h>

#include "engine/frame/Application.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "ui/base/UIPage.h"
#include "ui/pages/UIPageManager.h"
#include "ui/root/UICanvasOrderRoot.h"

namespace {

/// How long a page stays on top before its picture is taken: its opening has played and its first answer has come.
constexpr double kStillSeconds = 1.0;

}  // namespace

PagePictures::PagePictures(std::filesystem::path folder) : folder_(std::move(folder)) {
    std::filesystem::create_directories(folder_);
}

std::string PagePictures::PageOnTop() {
    if (!PELQ::UIPageManager::Exists()) return {};
    const PELQ::UIPage* top = nullptr;
    int topOrder = 0;
    for (const auto& [name, page] : PELQ::UIPageManager::Instance().MemoryPages()) {
        if (!page || !page->IsOpened() || !page->IsShow()) continue;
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
            if (sub->ActiveSelf()) return name + "-" + sub->Name();
        }
    }
    return name;
}

void PagePictures::Look(engine::Application& app) {
    const std::string page = PageOnTop();
    const double now = app.GetTime().RealSeconds();
    if (page != onTop_) {
        onTop_ = page;
        since_ = now;
        return;
    }
    if (page.empty() || now - since_ < kStillSeconds || !app.GetRenderer()) return;
    const std::filesystem::path file = folder_ / (page + ".png");
    std::error_code error;
    if (std::filesystem::exists(file, error)) return;
    // Written aside and moved in, so that a script filling the folder beside this one never reads half a picture.
    const std::filesystem::path partial = folder_ / (page + ".png." + std::to_string(::getpid()));
    if (app.GetRenderer()->SavePng(partial)) std::filesystem::rename(partial, file, error);
    std::filesystem::remove(partial, error);
}
