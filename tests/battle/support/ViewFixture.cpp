#include "tests/battle/support/ViewFixture.h"

#include <regex>

#include <fmt/format.h>

#include "base/Numbers.h"
#include "battle/sim/BattleLogicExport.h"
#include "battle/sim/BattleLogicHero.h"
#include "battle/view/BattleComponents.h"
#include "battle/view/ViewBuff.h"
#include "battle/view/ViewBuffUI.h"
#include "battle/view/ViewController.h"
#include "battle/view/ViewHero.h"
#include "battle/view/ViewHeroUI.h"
#include "battle/view/ViewOneSkill.h"
#include "data/BuffTables.h"
#include "data/ChapterTables.h"
#include "data/DictDataManager.h"
#include "data/HeroTables.h"
#include "data/PlayerTables.h"
#include "data/SkillTables.h"
#include "data/SystemTables.h"
#include "engine/draw/Canvas.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/SpriteImage.h"
#include "engine/widgets/Text.h"
#include "model/GrowFun.h"
#include "protocol/schema/Sync.pb.h"
#include "resources/atlas/SpritePackerManager.h"
#include "resources/atlas/TextureManager.h"
#include "tests/support/TableRows.h"

namespace test {

using namespace PELQ;

// Accepts one request at a time. While one is unanswered, or when the test sets refuse, it returns
// false and neither stores the message nor calls the handler.
bool FakeChannel::SendHttp(int opcode, std::shared_ptr<google::protobuf::MessageLite> message, HttpHandler handler,
                           bool mask) {
    if (refuse || !sent.empty()) return false;
    sent.push_back({opcode, std::move(message), std::move(handler), mask});
    return true;
}

// Needs a pending request. A successful answer travels under the request's opcode plus one. On
// failure `answer` is ignored and the packet carries the request's own message.
void FakeChannel::Answer(std::shared_ptr<google::protobuf::MessageLite> answer, bool success) {
    // The request leaves the queue before its handler runs, because the handler may send the next
    // one and SendHttp refuses while the queue is not empty.
    Sent request = std::move(sent.front());
    sent.pop_front();
    const Packet packet(request.opcode + 1, success ? std::move(answer) : request.message);
    request.handler(packet, success);
}

// The oldest request has to be a state sync, since the cast in Oldest throws on another type. The
// values are copied before Answer, which removes the request that `request` refers to.
void FakeChannel::ConfirmSync() {
    const auto& request = Oldest<pb::CSSyncInstData>();
    auto answer = std::make_shared<pb::SCSyncInstData>();
    *answer->mutable_updateinstplayerprops() = request.updateinstplayerprops();
    Answer(std::move(answer));
}

namespace {

// Removes opening and closing colour tags and leaves other markup alone, so "<color=red>A</color>"
// becomes "A".
std::string Plain(const std::string& text) {
    static const std::regex tags("</?[Cc]olor[^>]*>");
    return std::regex_replace(text, tags, "");
}

}  // namespace

// Side 0 is the attackers' column on the left and side 1 the defenders' on the right. All twelve
// widgets exist from the start but hidden; AddHeroUI and DeleteHeroUI only show and hide them.
RecordingPage::RecordingPage(engine::Scene& scene, engine::Templates& templates, engine::GameObject* parent)
    : scene_(scene) {
    root_ = parent ? &parent->AddChild("page") : &scene.Create("page");
    root_->SetAnchors({0.5f, 0.5f});
    anim_ = &root_->Add<MainBattleSkillAnimCtrl>();
    for (int side = 0; side < 2; ++side) {
        for (int pos = 0; pos < 6; ++pos) {
            engine::GameObject& slot = root_->AddChild(fmt::format("slot{}{}", side, pos));
            slot.SetAnchoredPosition({side == 0 ? -200.0f : 200.0f, 100.0f * static_cast<float>(pos)});
            // The widget becomes the first child of its slot, which is where Widget looks for it.
            ViewHeroUI::AddTo(templates.Instantiate("ui/battle/ViewHeroUI", &slot)).Hide();
            slots_[side].push_back(&slot);
        }
    }
}

// Times are rounded to a tenth of a second, so that 0.296875 is written as 0.3, and they read 0
// until Init has supplied an area. The first space ends the time, and Calls relies on that.
void RecordingPage::Note(const std::string& text) {
    const double time = area_ ? area_->timeEventManager().TimeLine() : 0;
    calls.push_back(base::ToString(std::round(time * 10) / 10) + " " + text);
}

// The area is stored before the note, so that the entry already carries its time. With several
// areas on one page, the times come from the one initialised last.
void RecordingPage::Init(ViewManager& viewManager) {
    area_ = &viewManager;
    anim_->Init(viewManager);
    Note("Init");
}

void RecordingPage::EndBattleCopy() {
    anim_->EndBattleCopy();
    Note("EndBattleCopy");
}

// The target must already have its widget, because buff.target->ui is dereferenced here. The
// object is stored under the buff's GUID, the key by which UnLoadBuffUI finds it.
ViewBuffUI& RecordingPage::LoadBuffUI(ViewBuff& buff) {
    Note("LoadBuffUI " + buff.exBuff.buffId);
    engine::GameObject& object = root_->AddChild("buff");
    auto& widget = object.Add<ViewBuffUI>();
    widget.Load(buff.exBuff.buffId, buff.exBuff.buffGUID, *buff.target->ui);
    buffs_[buff.exBuff.buffGUID] = &object;
    return widget;
}

void RecordingPage::UnLoadBuffUI(std::int64_t guid) {
    const auto found = buffs_.find(guid);
    // An unknown GUID, or one unloaded before, is ignored and leaves no entry in calls.
    if (found == buffs_.end()) return;
    Note("UnLoadBuffUI");
    // UnLoad has to come while the widget still exists, so it goes before Destroy.
    found->second->Get<ViewBuffUI>()->UnLoad();
    found->second->Destroy();
    buffs_.erase(found);
}

// Reuses the widget at the hero's side and position, so a later fight shows its fighter in the
// same one.
ViewHeroUI& RecordingPage::AddHeroUI(ViewHero& hero) {
    Note("AddHeroUI " + hero.bh->Name);
    ViewHeroUI& widget = Widget(hero.isAttack, hero.bh->pos);
    widget.Show();
    widget.Init(*hero.bh, hero.isAttack);
    return widget;
}

void RecordingPage::DeleteHeroUI(ViewHero& hero) {
    Note("DeleteHeroUI " + hero.bh->Name);
    Widget(hero.isAttack, hero.bh->pos).Hide();
}

// The text goes to logs only. In calls the entry is a bare "PostLog", so tests read the wording
// through Logs.
void RecordingPage::PostLog(std::string entry) {
    logs.push_back(Plain(entry));
    Note("PostLog");
}

// The note is written first, so that it stands ahead of whatever the driver does with the skill.
// EndSkill and TriggerBuff keep the same order.
void RecordingPage::StartSkill(ViewOneSkill& skill) {
    Note("StartSkill " + skill.skillID + " " + skill.source->bh->Name);
    anim_->StartSkill(skill);
}

void RecordingPage::EndSkill(ViewOneSkill& skill) {
    Note("EndSkill " + skill.skillID);
    anim_->EndSkill(skill);
}

void RecordingPage::TriggerBuff(ViewOneBuff& buff) {
    Note("TriggerBuff " + buff.buffId);
    anim_->TriggerBuff(buff);
}

// Holds the drops of the latest result only; each new result replaces them.
void RecordingPage::BeginCopyResult(const std::vector<Drop>& drops) {
    lastDrops = drops;
    Note("BeginCopyResult");
}

// Looks for the fighter by GUID among all twelve widgets, because the value names no position.
// Values other than damage, healing and lifesteal are noted without touching a bar.
void RecordingPage::ShowExportProp(const BattleLogicExportProp& d, int order) {
    Note(fmt::format("ShowExportProp {} {} {}", static_cast<int>(d.propID), base::ToString(d.value), order));
    // As the battle tab does: heals and lifesteal raise the bar of their fighter, damage lowers it.
    const bool xixue = d.propID == DictHeroExportPropEnum::XIXUE;
    // Lifesteal belongs to the fighter who struck, the other values to the one who was struck.
    const std::int64_t guid = xixue ? d.attackGUID : d.defenceGUID;
    for (bool attack : {true, false}) {
        for (int pos = 0; pos < 6; ++pos) {
            ViewHeroUI& widget = Widget(attack, pos);
            if (widget.vhGuid != guid) continue;
            // The cast drops the fraction, so 12.7 moves the bar by 12.
            if (d.propID == DictHeroExportPropEnum::DMG) widget.ShowDamage(static_cast<int>(d.value));
            if (d.propID == DictHeroExportPropEnum::ADDHP || xixue) widget.ShowAddhp(static_cast<int>(d.value));
        }
    }
    // The callback runs last because it may end the fight, and nothing here uses `d` or the
    // widgets after it. It is moved out and cleared first, so that it runs once even if it leads
    // to another value change.
    if (onShowExportProp) {
        auto once = std::move(onShowExportProp);
        onShowExportProp = nullptr;
        once();
    }
}

// Matches the prefix against the text after the time but returns whole entries: "StartSkill" finds
// "0.4 StartSkill slash S".
std::vector<std::string> RecordingPage::Calls(const std::string& prefix) const {
    std::vector<std::string> found;
    for (const std::string& call : calls) {
        const std::string text = call.substr(call.find(' ') + 1);
        if (text.starts_with(prefix)) found.push_back(call);
    }
    return found;
}

std::vector<std::string> RecordingPage::Logs() const {
    return logs;
}

// A position outside 0 to 5 throws from at().
ViewHeroUI& RecordingPage::Widget(bool attack, int pos) const {
    return *slots_[attack ? 0 : 1].at(static_cast<std::size_t>(pos))->Child(0).Get<ViewHeroUI>();
}

// The rows refer to each other by id: a copy names its chapter and enemies, an enemy its hero, a
// skill its hero and buff, and a buff its props. Renaming an id means changing each row that
// mentions it, as well as the tests that use it.
void LoadWorldTables() {
    DictDataManager& dict = DictDataManager::Instance();
    Load(*dict.dictHeroHero,
         {{{"id", "hero-1"},
           {"name", "主角"},
           {"attack", "600"},
           {"hp", "500"},
           {"attack_speed", "2"},
           {"qulity", "12"},
           {"hero_class", "2"},
           {"resoure_name", "hero-1"}},
          {{"id", "hero-2"}, {"name", "二"}, {"hp", "100"}, {"qulity", "11"}, {"hero_class", "2"}},
          {{"id", "hero-3"}, {"name", "三"}, {"hp", "100"}, {"qulity", "11"}, {"hero_class", "2"}},
          {{"id", "girl-1"}, {"name", "伴"}, {"attack", "7"}, {"hero_class", "1"}, {"can_has", "1"}},
          {{"id", "wolf"}, {"name", "狼"}, {"qulity", "10"}, {"hero_class", "0"}, {"resoure_name", "enemy-2"}},
          {{"id", "toad"}, {"name", "蟾"}, {"qulity", "10"}, {"hero_class", "0"}, {"resoure_name", "enemy-3"}}});
    // A skill with SelectStrategy 1 aims at the first enemy and one with 2 at all of them. Croak
    // names no skill_calculate and has no dmg_factor, so its work is the buff, while the other
    // three use the "hit" formula.
    Load(*dict.dictHeroSkill, {{{"id", "slash"},
                                {"name", "斩"},
                                {"hero_id", "hero-1"},
                                {"dmg_factor", "1"},
                                {"before_time", "0.4"},
                                {"skill_time", "0.6"},
                                {"skill_calculate", "hit"},
                                {"SelectStrategy", "1"},
                                {"release_effect", "release-1"},
                                {"project_effect", "fly-2"},
                                {"hit_effect", "hit-1"}},
                               {{"id", "bite"},
                                {"name", "咬"},
                                {"hero_id", "wolf"},
                                {"dmg_factor", "1"},
                                {"before_time", "0.3"},
                                {"skill_time", "0.5"},
                                {"skill_calculate", "hit"},
                                {"SelectStrategy", "1"},
                                {"skill_type", "move"},
                                {"buff_id", "poison"},
                                {"hit_effect", "hit-2"}},
                               {{"id", "croak"},
                                {"name", "蟾鸣"},
                                {"hero_id", "toad"},
                                {"weigth", "1"},
                                {"cd", "3"},
                                {"before_time", "0.3"},
                                {"skill_time", "0.5"},
                                {"SelectStrategy", "1"},
                                {"buff_id", "daze"},
                                {"release_effect", "release-4"}},
                               {{"id", "spit"},
                                {"name", "毒涎"},
                                {"hero_id", "toad"},
                                {"weigth", "2"},
                                {"dmg_factor", "1"},
                                {"cd", "2"},
                                {"before_time", "0.3"},
                                {"skill_time", "0.5"},
                                {"skill_calculate", "hit"},
                                {"SelectStrategy", "2"},
                                {"buff_id", "poison"},
                                {"hit_effect", "hit-6"}}});
    // The formula has one step, the attacker's attack value times the skill's factor. A dmg_factor
    // of 1 therefore leaves the attack value as it is: 600 * 1 = 600.
    Load(*dict.dictHeroSkillCalculate, {{{"id", "1"},
                                         {"gongshi", "hit"},
                                         {"order", "1"},
                                         {"left_target", "attack"},
                                         {"left", "attackVal"},
                                         {"cal_operator", "*"},
                                         {"right_target", "skill"},
                                         {"right", "dmgFactor"}}});
    Load(*dict.dictHeroBuff,
         {{{"id", "poison"},
           {"name", "毒"},
           {"round", "3"},
           {"space_round", "1"},
           {"buff_props", "poison-hp"},
           {"load_effect", "bind-1"},
           {"trigger_effect", "trigger-1"}},
          {{"id", "daze"}, {"name", "晕"}, {"round", "1"}, {"buff_props", "daze-stun"}, {"load_effect", "bind-3"}}});
    // These ids are the ones in buff_props above. The negative base value is what makes poison
    // take hit points away.
    Load(*dict.dictHeroBuffProp, {{{"id", "poison-hp"}, {"base_val", "-5"}, {"buff_prop", "hp"}},
                                  {{"id", "daze-stun"}, {"base_val", "1"}, {"buff_prop", "xuanyun"}}});
    Load(*dict.dictHeroExportProp, {{{"id", "1"}, {"name", "伤害"}},
                                    {{"id", "2"}, {"name", "治疗"}},
                                    {{"id", "13"}, {"name", "眩晕"}},
                                    {{"id", "26"}, {"name", "吸血"}}});
    // All four are zero here, and the tower test in AreaTest counts on hero-1 having exactly the
    // 500 hit points of its row.
    Load(*dict.dictSystemConfig, {{{"id", "battle_shuxin2attack"}, {"val", "0"}},
                                  {{"id", "battle_shuxin2hp"}, {"val", "0"}},
                                  {{"id", "battle_shuxin2fangyu"}, {"val", "0"}},
                                  {{"id", "battle_shuxin2mp"}, {"val", "0"}}});
    // The name shows up in the reward text: a copy with coin 10 is logged as "获得 铜钱X10".
    Load(*dict.dictPlayerProp, {{{"id", "coin"}, {"propName", "铜钱"}, {"qulity", "11"}}});
    // There is deliberately simple numbering, and no row has the id 999, which AreaTest uses for a
    // chapter without copies.
    Load(*dict.dictChapterChapter, {{{"id", "101"}, {"name", "青石镇"}, {"chapter_type", "normal"}, {"order", "1"}},
                                    {{"id", "102"}, {"name", "落霞谷"}, {"chapter_type", "normal"}, {"order", "2"}},
                                    {{"id", "201"},
                                     {"name", "镇妖塔"},
                                     {"chapter_type", "normal_pata"},
                                     {"is_pata", "1"},
                                     {"is_recordOrder", "1"}},
                                    {{"id", "301"}, {"name", "世界首领"}, {"chapter_type", "world_boss"}},
                                    {{"id", "401"}, {"name", "天机"}, {"chapter_type", "tianji_boss"}},
                                    {{"id", "501"}, {"name", "试炼"}, {"chapter_type", "shilian"}}});
    // By the formula alone, hero-1's 600 attack fells e-cub (100) in one hit and e-wolf (1000) in
    // two, while e-dragon (100000) would take 167. Changing these numbers changes how long fights
    // last, and AreaTest checks some of those times.
    Load(*dict.dictChapterEnemy,
         {{{"id", "e-wolf"}, {"name", "野狼"}, {"hero_id", "wolf"}, {"level", "1"}, {"attack", "20"}, {"hp", "1000"}},
          {{"id", "e-cub"}, {"name", "幼狼"}, {"hero_id", "wolf"}, {"level", "1"}, {"attack", "10"}, {"hp", "100"}},
          {{"id", "e-dragon"},
           {"name", "蛟"},
           {"hero_id", "wolf"},
           {"level", "9"},
           {"attack", "1000"},
           {"hp", "100000"}},
          {{"id", "e-toad"},
           {"name", "蟾"},
           {"hero_id", "toad"},
           {"level", "1"},
           {"attack", "10"},
           {"hp", "100000"},
           {"attack_speed", "1000"},
           {"xixue_factor", "0.5"}}});
    // In chapter 101 the boss is set apart by its order of 100, and the automatic walk leaves it
    // out. Enemy lists are joined by "&&", with "null" between two enemies in 40101. Each tower
    // floor has coin 10, and a full run of three ends with the three drops that AreaTest counts.
    Load(*dict.dictChapterCopy,
         {{{"id", "10101"},
           {"name", "村口"},
           {"chapter_id", "101"},
           {"order", "1"},
           {"enemy_id", "e-cub"},
           {"exp", "5"},
           {"coin", "10"}},
          {{"id", "10102"},
           {"name", "林间"},
           {"chapter_id", "101"},
           {"order", "2"},
           {"enemy_id", "e-cub"},
           {"exp", "5"},
           {"coin", "10"}},
          {{"id", "10199"},
           {"name", "狼王"},
           {"chapter_id", "101"},
           {"order", "100"},
           {"enemy_id", "e-wolf"},
           {"exp", "50"},
           {"coin", "100"}},
          {{"id", "10201"}, {"name", "谷口"}, {"chapter_id", "102"}, {"order", "1"}, {"enemy_id", "e-dragon"}},
          {{"id", "10202"}, {"name", "谷底"}, {"chapter_id", "102"}, {"order", "2"}, {"enemy_id", "e-cub"}},
          {{"id", "30101"}, {"name", "蛟王"}, {"chapter_id", "301"}, {"order", "1"}, {"enemy_id", "e-dragon"}},
          {{"id", "40101"},
           {"name", "天机阵"},
           {"chapter_id", "401"},
           {"order", "1"},
           {"enemy_id", "e-dragon&&null&&e-cub"}},
          {{"id", "20101"},
           {"name", "一层"},
           {"chapter_id", "201"},
           {"coin", "10"},
           {"order", "1"},
           {"enemy_id", "e-wolf"}},
          {{"id", "20102"},
           {"name", "二层"},
           {"chapter_id", "201"},
           {"coin", "10"},
           {"order", "2"},
           {"enemy_id", "e-wolf"}},
          {{"id", "50101"}, {"name", "蟾池"}, {"chapter_id", "501"}, {"order", "1"}, {"enemy_id", "e-toad"}},
          {{"id", "20103"},
           {"name", "三层"},
           {"chapter_id", "201"},
           {"coin", "10"},
           {"order", "3"},
           {"enemy_id", "e-wolf"}}});
}

// The order matters: components are registered before a template is instantiated, old tables are
// released before new ones are loaded, and the page comes last because it needs both the scene and
// the templates.
ViewFixture::ViewFixture() {
    // Stopped before the application gets it, so that real time does not move the engine between
    // steps.
    clock.Stop();
    RegisterBattleComponents();
    app = std::make_unique<engine::Application>(engine::AppServices{nullptr, &renderer, &text, &assets, &clock});
    templates = std::make_unique<engine::Templates>(*app);
    store = std::make_unique<EngineResources>(*app, *templates);
    loader = std::make_unique<AssetLoaderManager>(*store, Scene());
    // Drops what an earlier test left in the shared tables and player data. It has to precede
    // LoadWorldTables, which fills the current instance.
    DictDataManager::Release();
    GrowFun::Release();
    // The plugged pointers refer to members of this fixture, so each Plug here needs its
    // counterpart in the destructor.
    HttpChannel::PlugGame(&channel);
    ServerClock::Plug(&serverClock);
    LoadWorldTables();
    page = std::make_unique<RecordingPage>(Scene(), *templates);
    BattlePages::Plug(page.get());
}

// Runs before the members are destroyed, so the shared pointers are cleared while their targets
// still exist. Members of a derived fixture, such as an area, are already gone by then.
ViewFixture::~ViewFixture() {
    BattlePages::Plug(nullptr);
    HttpChannel::PlugGame(nullptr);
    ServerClock::Plug(nullptr);
    GrowFun::Release();
    DictDataManager::Release();
    // The shared texture and sprite managers are emptied while the application and its assets are
    // still alive.
    TextureManager::Instance().Release();
    SpritePackerManager::Instance().Release();
}

// The records are tied together by number: the skill's herouid 11 is the hero's id, and the props
// belong to player 7.
pb::SCBeginGame WorldBeginGame() {
    pb::SCBeginGame answer;
    pb::PBInstPlayer& player = *answer.mutable_instplayer();
    player.set_id(7);
    player.set_name("云游子");
    player.set_level(1);
    player.set_mainheroid("hero-1");
    // Slots are separated by "&&", so this is hero-1 followed by three empty slots.
    player.set_heroarray("hero-1&&&&&&");
    player.set_chapterid(101);
    player.set_unlockedchapterid(101);
    pb::PBInstHero& hero = *answer.add_instheros();
    hero.set_id(11);
    hero.set_heroid("hero-1");
    hero.set_level(1);
    hero.set_starlev(1);
    pb::PBInstSkill& skill = *answer.add_instskills();
    skill.set_id(41);
    skill.set_herouid(11);
    skill.set_skillid("slash");
    skill.set_level(1);
    // Only the id, owner and key of each prop are set. The ids come from the standard library's
    // string hash and may differ between platforms, so tests should find props by key.
    for (const char* key : {"coin", "exp", "kill_enmey_count", "normal_copy_count", "world_boss_battle_list",
                            "tianji_boss_battle_list", "tianji_hero_array"}) {
        pb::PBInstPlayerProp& prop = *answer.add_instplayerprops();
        prop.set_id(static_cast<std::int64_t>(std::hash<std::string>()(key) % 100000));
        prop.set_playeruid(7);
        prop.set_propid(key);
    }
    return answer;
}

pb::SCBeginGame ViewFixture::BeginGame() const {
    return WorldBeginGame();
}

// Can be called again with a changed answer, as AreaTest does to move the player to another
// chapter.
void ViewFixture::StartPlayer(const pb::SCBeginGame& answer) {
    GrowFun::Ins().InitInstData(answer);
}

// Moves the area alone; Step is what advances the engine.
void ViewFixture::Run(ViewManager& area, double seconds) {
    // Frames of 1/64 s add up exactly, so that an event fires in the first frame at or past its time.
    const int frames = static_cast<int>(std::lround(seconds * 64));
    for (int i = 0; i < frames; ++i) area.Update(1.0 / 64);
}

ViewState ViewFixture::State(const ViewManager& area) const {
    return area.controller().CurrStateType();
}

}  // namespace test
