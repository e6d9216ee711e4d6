/*
 * Fills widgets from loaded tables: a label takes its text by id when it starts, and a template
 * takes its sprites and textures from the rows listed under its name. A row whose child, widget or
 * picture is not found is skipped, and what the template already shows stays.
 */
#include "ui/widgets/DataBoundImages.h"

#include "base/Strings.h"
#include "data/DictDataManager.h"
#include "data/LanguageUtil.h"
#include "data/SystemTables.h"
#include "engine/draw/Texture.h"
#include "engine/frame/Application.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/SpriteImage.h"
#include "engine/widgets/Text.h"

namespace PELQ {

void LanguageLabel::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields.Value("id", id);
}

void LanguageLabel::OnStart() {
    if (const auto text = Owner().Get<engine::Text>()) text->SetText(LanguageUtil::Get(id));
}

// The suffix goes before lower-casing, because the search is for the capitalised "(Clone)":
// "ShopPage(Clone)" gives "shoppage".
std::string UIAutoReloadTex::KeyOf(const std::string& objectName) {
    return base::ToLower(base::Replace(objectName, "(Clone)", ""));
}

void UIAutoReloadTex::Apply() {
    DictDataManager& tables = DictDataManager::Instance();
    // OnCreated runs this once for an object, so one created before the tables are ready keeps its
    // pictures unless Apply is called again.
    if (!tables.IsDictDataInited()) return;
    const auto rows = tables.dictSystemUiAutoLoad->GetModels(KeyOf(Owner().Name()));
    if (!rows) return;
    engine::TextureCache& textures = App().Textures();
    for (const auto* row : *rows) {
        const engine::Ref<engine::GameObject> child = Owner().Find(row->path);
        if (!child) continue;
        if (row->type == "atlas") {
            const auto image = child->Get<engine::SpriteImage>();
            if (!image) continue;
            if (auto sprite = textures.FindSprite("atlas/" + row->atlasOrRawName, row->spriteNameOrTexPath)) {
                image->SetSprite(std::move(sprite));
            }
        } else if (row->type == "texture") {
            const auto image = child->Get<engine::TextureImage>();
            if (!image) continue;
            if (auto texture = textures.Load(row->spriteNameOrTexPath)) image->SetTexture(std::move(texture));
        }
    }
}

}  // namespace PELQ
