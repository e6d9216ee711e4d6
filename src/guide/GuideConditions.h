#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/GuideTables.h"
#include "guide/GuideExeBase.h"

namespace PELQ {

class GrowFullPlayer;
class GrowHero;
class GuideExeStep;
class UIBase;

/// The base of every condition of a guide step. A plain one, made for a key that no class has, never holds. A
/// condition whose argument is missing or malformed logs that once and does not hold.
class GuideExeCondition : public BaseTrigger {
public:
    void Init(GuideExeStep* step, const DictGuideConditionModel& data);
    virtual bool CheckCondition() { return false; }

    GuideExeStep* owner = nullptr;
    DictGuideConditionModel modelData;

protected:
    /// The argument's text, or nothing after the one bad-data line.
    std::optional<std::string> NeedText(std::string_view name);
    /// The argument as a whole decimal integer, or nothing after the one bad-data line.
    std::optional<int> NeedInt(std::string_view name);
    /// The own player, or null before the begin-game answer.
    static GrowFullPlayer* Player();
    static std::shared_ptr<GrowHero> OwnedHero(std::string_view heroId);

private:
    void Bad(std::string_view what);
    bool reported_ = false;
};

/// Turns a condition row's type key, matched letter for letter, into its class.
class GuideExeConditionFactory {
public:
    static std::unique_ptr<GuideExeCondition> CreateCondition(std::string_view type);
    /// Whether a class answers to the key.
    static bool Knows(std::string_view type);
};

/// The page on top and its current sub-pages, level after level, carry the given names and none of them is moving.
class GuideExeCurrentPageCondition : public GuideExeCondition {
public:
    bool CheckCondition() override;
    int subIndex = 0;

private:
    bool CheckCurSubPage(const UIBase*& panel, const std::string& wantedName);
};

/// The group's current task is at least at the given order.
class GuideExeFinishTaskCondition : public GuideExeCondition {
public:
    bool CheckCondition() override;
};

/// The group's current task stands at the given order (later ones too for state 1, earlier ones for state 2) and
/// has the given state.
class GuideExeTaskStateCondition : public GuideExeCondition {
public:
    bool CheckCondition() override;
    bool CheckTaskCondition(const std::string& taskGroup, int order, int state);
};

class GuideExeUnCondition : public GuideExeCondition {
public:
    bool CheckCondition() override { return true; }
};

/// The hero stands in the lineup.
class GuideExeHeroInFubenTeam : public GuideExeCondition {
public:
    bool CheckCondition() override;
};

/// An owned hero's red dot of one kind is on.
class GuideExeHeroTipCondition : public GuideExeCondition {
public:
    bool CheckCondition() override;

protected:
    virtual bool Tip(const GrowHero& hero) const = 0;
};

class GuideExeHeroStarUpCondition : public GuideExeHeroTipCondition {
protected:
    bool Tip(const GrowHero& hero) const override;
};
class GuideExeHeroLevelUpCondition : public GuideExeHeroTipCondition {
protected:
    bool Tip(const GrowHero& hero) const override;
};
class GuideExeHeroQualityUpCondition : public GuideExeHeroTipCondition {
protected:
    bool Tip(const GrowHero& hero) const override;
};

class GrowEquip;

/// A piece worn by an owned hero has a red dot of one kind on.
class GuideExeEquipTipCondition : public GuideExeCondition {
public:
    bool CheckCondition() override;

protected:
    virtual bool Tip(const GrowEquip& equip) const = 0;
};

class GuideExeEquipLevelUpCondition : public GuideExeEquipTipCondition {
protected:
    bool Tip(const GrowEquip& equip) const override;
};
class GuideExeEquipStarUpCondition : public GuideExeEquipTipCondition {
protected:
    bool Tip(const GrowEquip& equip) const override;
};
class GuideEquipCanBreak : public GuideExeEquipTipCondition {
protected:
    bool Tip(const GrowEquip& equip) const override;
};

/// The player's level is at least the value.
class GuideExePlayerLevelCondition : public GuideExeCondition {
public:
    bool CheckCondition() override;
};

/// The player's level is exactly the value.
class GuideEqualPlayerLevelCondition : public GuideExeCondition {
public:
    bool CheckCondition() override;
};

/// A skill of an owned hero can be raised at the hero's level.
class GuideExeHeroSkillLevelUpCondition : public GuideExeCondition {
public:
    bool CheckCondition() override;
};

/// The hero is owned, and "isOwn" is above 0.
class GuideExeIsOwnHeroCondition : public GuideExeCondition {
public:
    bool CheckCondition() override;
};

/// The hero is not owned yet and can be summoned.
class GuideCanSumCondition : public GuideExeCondition {
public:
    bool CheckCondition() override;
};

/// The lineup has a free place.
class GuideTeamHavePlaceCondition : public GuideExeCondition {
public:
    bool CheckCondition() override;
};

}  // namespace PELQ
