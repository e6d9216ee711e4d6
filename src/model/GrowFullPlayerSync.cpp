// Applying a sync answer to the own player: updates, then adds, then deletes, then the rebuild of what they changed.

#include "model/GrowDongfu.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowGood.h"
#include "model/GrowHero.h"
#include "model/GrowSimplePlayer.h"

namespace PELQ {

void GrowFullPlayer::SyncInstData(const pb::SCSyncInstData& scmsg) {
    if (scmsg.has_updateinstplayer()) growSimplePlayer->Update(scmsg.updateinstplayer());
    // An update of a record that the model lacks is filed as an add, so that nothing the server holds is lost.
    AddOrUpdateInstHeros(scmsg.updateinstheros());
    AddOrUpdateInstEquips(scmsg.updateinstequips());
    AddOrUpdateInstGoods(scmsg.updateinstgoods());
    AddOrUpdateInstSkills(scmsg.updateinstskills());
    AddOrUpdateInstMails(scmsg.updateinstmails());
    AddOrUpdateInstTasks(scmsg.updateinsttasks());
    AddOrUpdateInstPlayerProps(scmsg.updateinstplayerprops());
    AddOrUpdateInstChapters(scmsg.updateinstchapters());
    AddOrUpdateShopTypeDatas(scmsg.updateinstplayershops());
    AddOrUpdateInstHeros(scmsg.addinstheros());
    AddOrUpdateInstEquips(scmsg.addinstequips());
    AddOrUpdateInstGoods(scmsg.addinstgoods());
    AddOrUpdateInstSkills(scmsg.addinstskills());
    for (const std::int64_t id : scmsg.deleteheros()) RemoveHero(id);
    for (const std::int64_t id : scmsg.deleteequips()) RemoveEquip(id);
    for (const std::int64_t id : scmsg.deletegoods()) RemoveGood(id);
    for (const std::int64_t id : scmsg.deletemails()) RemoveMail(id);
    for (const std::int64_t id : scmsg.deleteskills()) RemoveSkill(id);

    bool updateEquip = false;
    bool updateGood = false;
    bool updateHero = false;
    CheckUpdateHelpData(scmsg, updateEquip, updateGood, updateHero);
    FreshGoodAndEquipHelpData(updateEquip, updateGood, updateHero);
    // Skills first, so that the attributes of this answer already hold the skills it adds and lose those it deletes.
    FreshAllHeroSKillRelations();
    FreshAllHeroEquipRelations();
    growDongfu->ResetDongfuData();
}

void GrowFullPlayer::CheckUpdateHelpData(const pb::SCSyncInstData& scmsg, bool& updateEquip, bool& updateGood,
                                         bool& updateHero) {
    updateEquip = scmsg.updateinstequips_size() > 0 || scmsg.addinstequips_size() > 0 || scmsg.deleteequips_size() > 0;
    updateGood = scmsg.updateinstgoods_size() > 0 || scmsg.addinstgoods_size() > 0 || scmsg.deletegoods_size() > 0;
    updateHero = scmsg.updateinstheros_size() > 0 || scmsg.addinstheros_size() > 0 || scmsg.deleteheros_size() > 0 ||
                 scmsg.has_updateinstplayer();
}

void GrowFullPlayer::RemoveHero(std::int64_t heroUid) {
    const auto hero = GetGrowHeroByHeroUId(heroUid);
    if (!hero) return;
    heros.Remove(hero->instHero.heroid());
    kv_heros.Remove(heroUid);
}

void GrowFullPlayer::RemoveEquip(std::int64_t equipUid) {
    equips.Remove(equipUid);
}

void GrowFullPlayer::RemoveGood(std::int64_t goodUid) {
    if (const auto stack = GetGrowGoodByGoodUid(goodUid)) goods.Remove(stack->instGood.goodid());
}

void GrowFullPlayer::RemoveMail(std::int64_t mailUid) {
    mails.Remove(mailUid);
}

void GrowFullPlayer::RemoveSkill(std::int64_t skillUid) {
    skills.Remove(skillUid);
}

}  // namespace PELQ
