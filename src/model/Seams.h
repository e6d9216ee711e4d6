#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The interfaces by which the player model reaches screens and the battle areas, which sit above it. The application
// plugs in their implementations; until then the model goes on without them.

namespace PELQ {

/// One plugged implementation of an interface at a time.
template <class Seam>
class Pluggable {
public:
    static Seam* Plugged() { return plugged_; }
    static void Plug(Seam* seam) { plugged_ = seam; }

private:
    static inline Seam* plugged_ = nullptr;
};

/// Short pop-up lines (toasts) in the box manager's stacked list.
class PopMessageBoard : public Pluggable<PopMessageBoard> {
public:
    virtual ~PopMessageBoard() = default;
    virtual void CreatePopMessage(std::string_view text) = 0;

    /// Shows `text` when a board is plugged in, else writes it to the log.
    static void Show(std::string_view text);
};

/// Announces a module that a level change opened.
class ModuleUnlockCheck : public Pluggable<ModuleUnlockCheck> {
public:
    virtual ~ModuleUnlockCheck() = default;
    /// Player level before a state-sync request and after its reply was applied.
    virtual void CheckModuleOpen(int beforeLev, int afterLev) = 0;
};

/// Opens pages by key and option string.
class PageOpener : public Pluggable<PageOpener> {
public:
    virtual ~PageOpener() = default;
    virtual void OpenPage(std::string_view pageKey, std::string_view options) = 0;
};

/// The special-copy battle area, where special copies, bosses and player fights are queued and shown.
class BattleQueue : public Pluggable<BattleQueue> {
public:
    virtual ~BattleQueue() = default;
    /// Queues a fight of the copy at the end of the area's queue, ending a running ordinary chapter fight.
    virtual void ForceBattleCopyID(std::string_view copyId) = 0;
    /// Brings up the area's battle page.
    virtual void ShowBattlePage() = 0;
};

}  // namespace PELQ
