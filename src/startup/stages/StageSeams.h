#pragma once

#include <string_view>

namespace PELQ {

/// What the stages open and close of the page manager.
class StagePages {
public:
    virtual ~StagePages() = default;
    virtual void OpenPage(std::string_view key, std::string_view options) = 0;
    virtual void CloseAllPage() = 0;
};

/// The main stage's own work: idle battles, timelines and the tutorial.
class MainStageWork {
public:
    virtual ~MainStageWork() = default;
    virtual void StartWork() = 0;
    virtual void EndWork() = 0;
};

/// What the main stage reads of the logged-in player.
class StagePlayerSummary {
public:
    virtual ~StagePlayerSummary() = default;
    virtual int PlayerLevel() const = 0;
    /// The player has not signed in today.
    virtual bool SignTip() const = 0;
};

/// The store's product list, asked for when the main stage starts.
class StoreProducts {
public:
    virtual ~StoreProducts() = default;
    virtual void RequestProducts() = 0;
};

/// A manager that a return to login drops or empties.
class LoginRelease {
public:
    virtual ~LoginRelease() = default;
    virtual void Release() = 0;
};

}  // namespace PELQ
