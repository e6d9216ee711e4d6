/*
 * Delivers posted events to registered callbacks from one shared instance. Registrations live in a
 * list in order of arrival, and a per-id index is derived from it. Adding and removing only flag
 * entries and mark the index dirty; the next post rebuilds it before walking. Entries are shared
 * pointers, so a flag set during a post is seen by that running walk.
 */
#include "app/events/NotificationCenter.h"

#include <stdexcept>

#include "base/PELQDebug.h"

namespace PELQ {
namespace {

std::shared_ptr<NotificationCenter>& Instance() {
    static std::shared_ptr<NotificationCenter> instance;
    return instance;
}

}  // namespace

// The reference is good only until Release, which drops the bus, so it must not be kept across
// that call.
NotificationCenter& NotificationCenter::Default() {
    auto& instance = Instance();
    if (!instance) instance = std::make_shared<NotificationCenter>();
    return *instance;
}

void NotificationCenter::Release() {
    auto& instance = Instance();
    if (!instance) return;
    // A post that is running when the bus goes calls nobody further.
    for (const auto& item : instance->baseDataList) item->valid = false;
    instance.reset();
}

void NotificationCenter::AddObserver(const void* observer, Selector selector, int notificationId) {
    if (!observer) throw std::invalid_argument("The observer must not be null");
    if (!selector) throw std::invalid_argument("The selector must not be null");
    const std::size_t count = baseDataList.size();
    for (std::size_t i = 0; i < count; ++i) {
        BaseItem& item = *baseDataList[i];
        if (item.observer == observer && item.key == notificationId) {
            // The replacement goes to the end of the list, so it counts as the newest registration
            // and is called first.
            item.valid = false;
            PELQDebug::LogWarning("An observer can only observe a similar message");
        }
    }
    baseDataList.push_back(std::make_shared<BaseItem>(BaseItem{observer, notificationId, std::move(selector)}));
    dirty = true;
}

void NotificationCenter::RemoveObserver(const void* observer, int notificationId) {
    if (!observer) throw std::invalid_argument("The observer must not be null");
    for (const auto& item : baseDataList) {
        if (item->observer == observer && (notificationId < 0 || item->key == notificationId)) item->valid = false;
    }
    dirty = true;
}

void NotificationCenter::RebuildIndex() {
    keyListDic.clear();
    std::vector<std::shared_ptr<BaseItem>> kept;
    kept.reserve(baseDataList.size());
    // The backward walk puts the newest first in each id's list: A, B, C are indexed as C, B, A.
    // The kept list is then reversed again, so the next rebuild still sees arrival order.
    for (auto item = baseDataList.rbegin(); item != baseDataList.rend(); ++item) {
        if (!(*item)->valid) continue;
        keyListDic[(*item)->key].push_back(*item);
        kept.push_back(*item);
    }
    baseDataList.assign(kept.rbegin(), kept.rend());
    dirty = false;
}

void NotificationCenter::PostNotification(const Notification& notification) {
    // A callback may release the bus; the copy keeps it, and the registrations walked, alive to the end of the post.
    const std::weak_ptr<NotificationCenter> self = weak_from_this();
    const std::shared_ptr<NotificationCenter> keepAlive = self.lock();
    if (dirty) RebuildIndex();
    const auto found = keyListDic.find(notification.id);
    if (found == keyListDic.end()) return;
    // A nested post may rebuild the index, so the walk needs its own copy. Registrations added
    // meanwhile wait for a later post.
    const std::vector<std::shared_ptr<BaseItem>> walk = found->second;
    for (const auto& item : walk) {
        if (!item->valid) continue;
        const Selector selector = item->selector;  // The callback may replace its own registration.
        selector(notification);
    }
}

}  // namespace PELQ
