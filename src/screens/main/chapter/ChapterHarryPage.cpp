/*
 * Shows a page with a single control of its own, the close button, which DoLoad wires to close the
 * page.
 */
#include "screens/main/chapter/ChapterHarryPage.h"

#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "screens/common/ScreenPages.h"

namespace PELQ {

void ChapterHarryPage::Describe(engine::Fields& fields) {
    UIPage::Describe(fields);
    fields.Link("closeBtn", closeBtn);
}

void ChapterHarryPage::DoLoad() {
    UIPage::DoLoad();
    ScreenPages::OnTap(*closeBtn, [this](engine::GameObject&) { Close(); });
}

}  // namespace PELQ
