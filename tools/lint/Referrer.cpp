/*
 * Resolves one name at a time against the tables, the packed assets or the templates, and reports
 * the ones that lead nowhere at the row last set with At. The methods change nothing in the
 * Referrer, so their calls can come in any order once the row is set. Item and Jump read a kind
 * first and then choose the table or template in which the rest must exist. What an empty name
 * means differs: some methods skip it, others report it.
 */
#include "tools/lint/Referrer.h"

#include <set>

#include "base/Strings.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/SpriteImage.h"
#include "ui/pages/UIPageManager.h"
#include "ui/widgets/DataBoundImages.h"

namespace PELQ {
namespace {

// The operations that "open_main_sub_ui" accepts as its first parameter, compared letter by
// letter, so the spelling must stay exactly as it is.
constexpr std::array kMainSubPages{"ShowFunSub", "ShowMiJingSub",  "ShowBatleSub", "ShowHeroSub",
                                   "ShowBagSub", "ShowHouGongSub", "ShowDongFuSub"};

}  // namespace

void Referrer::Sources(const DictDataManager& r, const StringList& ids) const {
    Rows(r.dictSystemGetItemFrom, ids, "fromIds");
    // The reserved source is looked for after the rows, since it may well have a row and would
    // then pass Rows without a fault.
    if (std::ranges::find(ids, DictSystemGetItemFrom::kEveryItem) != ids.end()) {
        Fault(fmt::format("fromIds names {}, which every item lists at its end", DictSystemGetItemFrom::kEveryItem));
    }
}

// Empty and unknown are separate faults, and allowEmpty waives only the first: a name that is
// given must be in the atlas.
void Referrer::Sprite(std::string_view atlas, std::string_view name, std::string_view what, bool allowEmpty) const {
    if (name.empty()) {
        if (!allowEmpty) Fault(fmt::format("{} is empty", what));
        return;
    }
    if (!assets_.HasSprite(atlas, name)) Fault(fmt::format("{}: the atlas {} has no sprite {}", what, atlas, name));
}

void Referrer::Frames(std::string_view prefix, std::string_view name, std::string_view what) const {
    // The prefix brings its own slash: "buff/bind/" and "x" ask for the atlas "buff/bind/x".
    if (!name.empty() && !assets_.HasAtlas(std::string(prefix) + std::string(name))) {
        Fault(fmt::format("{}: there is no frame set {}{}", what, prefix, name));
    }
}

// Unlike Frames and Sound, an empty name is not skipped, so the columns checked with it must be
// filled.
void Referrer::Texture(std::string_view folder, std::string_view name, std::string_view what) const {
    if (!assets_.HasTexture(std::string(folder) + std::string(name))) {
        Fault(fmt::format("{}: there is no texture {}{}", what, folder, name));
    }
}

void Referrer::Sound(std::string_view folder, std::string_view name, std::string_view what) const {
    if (!name.empty() && !assets_.HasSound(std::string(folder) + std::string(name))) {
        Fault(fmt::format("{}: there is no sound {}{}", what, folder, name));
    }
}

void Referrer::Template(std::string_view folder, std::string_view name, std::string_view what) const {
    if (!name.empty()) TemplateAt(folder, name, what);
}

void Referrer::TemplateOrDefault(std::string_view folder, std::string_view name, bool shown,
                                 std::string_view what) const {
    // With a name, that template is needed; without one the default is needed if `shown` is true,
    // and nothing otherwise.
    if (!name.empty() || shown) TemplateAt(folder, name.empty() ? kFrameEffect : name, what);
}

void Referrer::AutoLoad(const DictSystemUiAutoLoadModel& row) const {
    // The later steps search inside this template, so a missing one ends the check.
    const engine::GameObject* root = templates_.Named(row.prefabName);
    if (!root) {
        Fault(fmt::format("prefabName names no template: {}", row.prefabName));
        return;
    }
    // Does not return: the child and its picture are still checked, so one run can report several
    // faults of the row.
    if (!root->Get<UIAutoReloadTex>()) {
        Fault(fmt::format("the template {} carries no UIAutoReloadTex, so its bound pictures are never set",
                          row.prefabName));
    }
    const engine::Ref<engine::GameObject> child = root->Find(row.path);
    if (!child) {
        Fault(fmt::format("path: the template {} has no child {}", row.prefabName, row.path));
    } else if (row.type == "atlas") {
        // The child must carry the component that fits the row's type: a SpriteImage for "atlas",
        // a TextureImage for "texture".
        if (!child->Get<engine::SpriteImage>()) Fault(fmt::format("path: the child {} has no image", row.path));
        Sprite(row.atlasOrRawName, row.spriteNameOrTexPath, "spriteNameOrTexPath");
    } else if (row.type == "texture") {
        if (!child->Get<engine::TextureImage>())
            Fault(fmt::format("path: the child {} has no texture image", row.path));
        // A texture is given by its whole path and looked up among the templates' images, not in
        // the packed assets as the other pictures are.
        if (!templates_.HasImage(row.spriteNameOrTexPath))
            Fault(fmt::format("spriteNameOrTexPath: there is no texture {}", row.spriteNameOrTexPath));
    } else {
        Fault(fmt::format("type is \"atlas\" or \"texture\", not \"{}\"", row.type));
    }
}

void Referrer::PropIcon(std::string_view prop, std::string_view what) const {
    // Without a loaded prop table there is nothing to compare with, so the check ends silently.
    if (!r_.dictPlayerProp->Dict()) return;
    for (const auto* row : RowsOf(r_.dictPlayerProp)) {
        // A prop without a row or an icon gives no fault here, because Item reports those cases.
        if (row->id == prop && !row->icon.empty()) Sprite("PlayerIcon", row->icon, what);
    }
}

// The class decides which id counts: "player" reads `prop`, while "good", "equip" and "hero" read
// `obj` and report an empty one.
void Referrer::Item(std::string_view cls, std::string_view prop, std::string_view obj, std::string_view what,
                    bool shown) const {
    if (cls == "player") {
        if (!r_.dictPlayerProp->Dict()) return;
        const DictPlayerPropModel* found = nullptr;
        for (const auto* row : RowsOf(r_.dictPlayerProp)) {
            if (row->id == prop) found = row;
        }
        // One chain, so a reference gets at most one fault. A propName that merely repeats the id
        // counts as no name, and `shown` false leaves only the demand for a row.
        if (!found) {
            Fault(fmt::format("{} names the player prop {}, which has no row", what, prop));
        } else if (shown && (found->propName.empty() || found->propName == found->id)) {
            Fault(fmt::format("{} shows the player prop {}, which has no name of its own", what, prop));
        } else if (shown && found->icon.empty()) {
            Fault(fmt::format("{} shows the player prop {}, which has no icon", what, prop));
        }
    } else if (cls == "good") {
        Row(r_.dictGood, obj, what);
    } else if (cls == "equip") {
        Row(r_.dictEquipEquip, obj, what);
    } else if (cls == "hero") {
        Row(r_.dictHeroHero, obj, what);
    } else {
        Fault(fmt::format("{} has the item class \"{}\"", what, cls));
    }
}

void Referrer::Jump(std::string_view type, const StringList& params, std::string_view what) const {
    // An empty type means that there is no action, which is allowed here.
    if (type.empty()) return;
    // Without parameters this is an empty string, which the branches below then report as a
    // missing target.
    const std::string first = params.empty() ? std::string() : params[0];
    if (type == "open_ui" || type == "open_ui_witharg") {
        // The second parameter holds the help page's options. If it is absent, the empty string
        // makes HelpTexts report both options as missing.
        if (first == "HelpPage") HelpTexts(params.size() >= 2 ? params[1] : std::string(), what);
        const std::string page = std::string(UIPageManager::kPagePath) + UIPageManager::GetPrefabName(first);
        // From the first cause to the last: no name, no template, a template that carries no page.
        // Only the first that applies is reported.
        if (first.empty()) {
            Fault(fmt::format("{}: {} names no page", what, type));
        } else if (!templates_.Exists(page)) {
            Fault(fmt::format("{} opens the page {}, which no screen of the game has", what, first));
        } else if (!templates_.IsPage(page)) {
            Fault(fmt::format("{}: the template {} of the page {} carries no page", what, page, first));
        }
    } else if (type == "open_main_sub_ui") {
        if (!OneOf(kMainSubPages, first)) Fault(fmt::format("{}: the main page has no operation \"{}\"", what, first));
    } else if (type == "battle_copy") {
        Row(r_.dictChapterCopy, first, what);
    } else if (type == "battle_chapter") {
        Row(r_.dictChapterChapter, first, what);
        // HasRow comes first so that an unknown chapter, already reported by Row, does not get a
        // second fault for having no copies.
        if (HasRow(r_.dictChapterChapter, first) && r_.dictChapterCopy->GetModels(first).empty()) {
            Fault(fmt::format("{}: the chapter {} has no copies", what, first));
        }
    } else {
        Fault(fmt::format("{}: unknown jump action \"{}\"", what, type));
    }
}

void Referrer::HelpTexts(const std::string& options, std::string_view what) const {
    std::set<std::string> given;
    // "title=a&content=b" splits into "title=a" and "content=b"; in the first, '=' is at 5, which
    // gives the name "title" and the key "a".
    for (const std::string& pair : base::Split(options, "&", base::EmptyParts::Drop)) {
        const std::size_t equals = pair.find('=');
        // Without a '=' the whole part is the name, and its key is empty.
        const std::string name = pair.substr(0, equals);
        if (name != "title" && name != "content") continue;
        // Noted before the key is checked, so an option with a bad key is not reported as missing
        // too.
        given.insert(name);
        const std::string key = equals == std::string::npos ? std::string() : pair.substr(equals + 1);
        if (!HasRow(r_.dictSystemLanguage, key))
            Fault(fmt::format("{}: the help page's {} \"{}\" is no language key", what, name, key));
    }
    for (const char* name : {"title", "content"}) {
        if (!given.contains(name)) Fault(fmt::format("{}: the help page needs the option {}", what, name));
    }
}

void Referrer::TemplateAt(std::string_view folder, std::string_view name, std::string_view what) const {
    // For example, the folder "fly/" and the name "x" give "ui/model/fly/x".
    const std::string path = fmt::format("ui/model/{}{}", folder, name);
    if (!templates_.Exists(path)) Fault(fmt::format("{}: there is no template {}", what, path));
}

}  // namespace PELQ
