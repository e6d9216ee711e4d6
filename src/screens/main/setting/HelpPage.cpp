/*
 * Looks up the open options "title" and "content" as language keys in DoOpen and puts the results
 * on the page, with the close tap wired in DoLoad.
 */
#include "screens/main/setting/HelpPage.h"

#include "data/LanguageUtil.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Text.h"
#include "screens/common/ScreenPages.h"

namespace PELQ {

void HelpPage::Describe(engine::Fields& fields) {
    UIPage::Describe(fields);
    fields.Link("title", title);
    fields.Link("content", content);
    fields.Link("closeBtn", closeBtn);
}

void HelpPage::DoLoad() {
    UIPage::DoLoad();
    ScreenPages::OnTap(*closeBtn, [this](engine::GameObject&) { Close(); });
}

void HelpPage::DoOpen() {
    UIPage::DoOpen();
    title->SetText(LanguageUtil::Get(GetOptionValue("title")));
    content->SetText(LanguageUtil::Get(GetOptionValue("content")));
    // Measured after the text is set, so the height fits the new content.
    content->Owner().SetHeight(content->PreferredHeight());
}

}  // namespace PELQ
