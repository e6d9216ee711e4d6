#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "app/time/TimeEventManager.h"
#include "battle/sim/BattleLogicExport.h"
#include "battle/view/RequestCopy.h"
#include "model/Seams.h"

namespace engine {
class Scene;
}

namespace PELQ {

class IBattleOpe;
class ViewController;

/// One independent lane of fights that plays on one battle page: its queue of requested fights, its own timeline
/// ticked with its own time scale, the view state machine that fights, plays and settles them, and the page it
/// drives. It also turns a request into a finished battle record for pages that need the outcome first.
class ViewManager {
public:
    enum class ViewManagerType { viewManagerType = 0, Battle = 1, MiJing = 2 };

    /// `scene` runs the area's resent results.
    explicit ViewManager(engine::Scene& scene);
    ~ViewManager();
    ViewManager(const ViewManager&) = delete;
    ViewManager& operator=(const ViewManager&) = delete;

    /// Binds the page of the kind (through the plugged BattlePages) and starts searching. Without a page the area
    /// logs an error and stays stopped; an area already working only binds its page again and goes on as it was.
    void StartWork(ViewManagerType type);
    /// Stops the view and drops every pending event; the queue and the page stay.
    void EndWork();
    /// The per-frame tick, with the engine's scaled frame time.
    void Update(double frameTime);
    void SetTimeScale(float scale) { timeScale_ = scale; }
    float GetTimeScale() const { return timeScale_; }

    void Enqueue(std::shared_ptr<RequestCopy> request);
    /// Puts the request before every queued one.
    void Insert(std::shared_ptr<RequestCopy> request);
    std::shared_ptr<RequestCopy> Dequeue();
    std::shared_ptr<RequestCopy> PeekNextRequestCopy() const;
    int GetRequestCopyCount() const { return static_cast<int>(queueCopyIds_.size()); }
    /// Each queued request's chapter name followed by "\r\n".
    std::string GetRequestCopyInfo() const;
    bool IsExistRequestCopyData(std::string_view copyID) const;
    /// Nothing queued and nothing being played or settled.
    bool IsIdle() const;

    /// The admission check of a page's request; a refusal has shown its toast.
    bool CouldForceBattleCopyID(std::string_view copyID) const;
    std::shared_ptr<RequestCopy> ForceBattleCopyID(std::string_view copyID);
    std::shared_ptr<RequestCopy> ForceBattlePlayerUid(std::string_view copyId, std::int64_t pid);
    /// Abandons a running ordinary chapter fight, with no result.
    void ForceExitNormalBattle();
    /// Abandons a running fight, with a log line.
    void ExitBtnBattle();
    void ExitAllCopy();

    /// Builds the input of the request from the player and the tables and computes the whole fight. Throws
    /// BattleError for broken tables.
    static std::unique_ptr<BattleLogicExport> CreateBattleData(const RequestCopy& request);

    ViewController& controller() const { return *controller_; }
    TimeEventManager& timeEventManager() { return timeEventManager_; }
    /// The bound page; throws base::MissingError before the first StartWork.
    IBattleOpe& battlePage() const;
    bool HasPage() const { return battlePage_ != nullptr; }
    bool working() const { return working_; }
    ViewManagerType viewManagerType() const { return viewManagerType_; }
    engine::Scene& scene() const { return scene_; }

private:
    engine::Scene& scene_;
    // Before the controller, whose fight deletes its events on the timeline as it goes.
    TimeEventManager timeEventManager_;
    std::unique_ptr<ViewController> controller_;
    IBattleOpe* battlePage_ = nullptr;
    bool working_ = false;
    ViewManagerType viewManagerType_ = ViewManagerType::viewManagerType;
    float timeScale_ = 1;
    std::deque<std::shared_ptr<RequestCopy>> queueCopyIds_;
};

/// Finds the page that shows an area of a kind: the main page's battle tab or its secret-realm tab. The application
/// plugs it in; the pages live above the battle areas.
class BattlePages : public Pluggable<BattlePages> {
public:
    virtual ~BattlePages() = default;
    /// Null when the page is not open.
    virtual IBattleOpe* BattlePageOf(ViewManager::ViewManagerType type) = 0;
};

}  // namespace PELQ
