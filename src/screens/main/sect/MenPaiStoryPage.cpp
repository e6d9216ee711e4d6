/*
 * Shows a titled text whose path and title come from the page's options, read afresh at each
 * opening.
 */
#include "screens/main/sect/MenPaiStoryPage.h"

#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Text.h"
#include "resources/loader/AssetLoaderManager.h"
#include "screens/common/ScreenPages.h"

namespace PELQ {

void MenPaiStoryPage::Describe(engine::Fields& fields) {
    UIPage::Describe(fields);
    fields.Link("title", title);
    fields.Link("content", content);
    fields.Link("closeBtn", closeBtn);
}

void MenPaiStoryPage::DoLoad() {
    UIPage::DoLoad();
    ScreenPages::OnTap(*closeBtn, [this](engine::GameObject&) { Close(); });
}

void MenPaiStoryPage::DoOpen() {
    UIPage::DoOpen();
    filePath = GetOptionValue("filePath");
    titleName = GetOptionValue("titleName");
    // This placeholder stays when there is no loader, no path, no loaded asset or an asset of
    // another kind.
    std::string text = "暂无";
    if (AssetLoaderManager::Exists() && !filePath.empty()) {
        AssetLoaderManager& loader = AssetLoaderManager::Instance();
        const AssetRef asset = loader.LoadResourceBlock(filePath);
        // The text is copied out before the path is unloaded below.
        if (asset && asset->kind == Asset::Kind::Text) text = asset->text;
        loader.UnloadResource(filePath);
    }
    content->SetText(text);
    title->SetText(titleName);
    // Measured after SetText, since the preferred height depends on the text now held.
    content->Owner().SetHeight(content->PreferredHeight());
}

}  // namespace PELQ
