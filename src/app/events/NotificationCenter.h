#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace PELQ {

/// The ids of the events on the bus.
enum class MessageID : std::int32_t {
    UpdatePlayerData = 999,
    DongFuLog = 1000,
    MenPaiShiwuLog = 1001,
    MijingLog = 1002,
    EndCopy = 1003,
    None = 1004,
};

/// One posted event: its id and a payload whose type is fixed per id.
struct Notification {
    Notification(int notificationId, std::any notificationInfo = {})
        : id(notificationId), info(std::move(notificationInfo)) {}
    Notification(MessageID notificationId, std::any notificationInfo = {})
        : Notification(static_cast<int>(notificationId), std::move(notificationInfo)) {}

    static Notification GetNotification(int notificationId, std::any notificationInfo = {}) {
        return Notification(notificationId, std::move(notificationInfo));
    }

    int id;
    std::any info;
};

using Selector = std::function<void(const Notification&)>;

/// The process-wide publish and subscribe bus, for parts of the client that hold no references to each other. An
/// observer registers one callback per event id; a post calls the callbacks of its id, newest registration first,
/// synchronously. Callbacks may register, remove, post again and even release the bus while a post runs.
class NotificationCenter : public std::enable_shared_from_this<NotificationCenter> {
public:
    static NotificationCenter& Default();
    /// Forgets the instance and every registration; the next `Default` makes an empty one.
    static void Release();

    /// Throws std::invalid_argument for a null observer or an empty selector. A second registration of the observer
    /// for the id replaces the first.
    void AddObserver(const void* observer, Selector selector, int notificationId);
    void AddObserver(const void* observer, Selector selector, MessageID notificationId) {
        AddObserver(observer, std::move(selector), static_cast<int>(notificationId));
    }
    /// A negative id removes the observer's registrations for every id.
    void RemoveObserver(const void* observer, int notificationId = -1);
    void RemoveObserver(const void* observer, MessageID notificationId) {
        RemoveObserver(observer, static_cast<int>(notificationId));
    }

    /// An exception of a callback ends the post and reaches the poster.
    void PostNotification(const Notification& notification);
    void PostNotification(int notificationId, std::any notificationInfo = {}) {
        PostNotification(Notification(notificationId, std::move(notificationInfo)));
    }
    void PostNotification(MessageID notificationId, std::any notificationInfo = {}) {
        PostNotification(Notification(notificationId, std::move(notificationInfo)));
    }

private:
    struct BaseItem {
        const void* observer;
        int key;
        Selector selector;
        bool valid = true;
    };

    void RebuildIndex();

    std::vector<std::shared_ptr<BaseItem>> baseDataList;
    std::map<int, std::vector<std::shared_ptr<BaseItem>>> keyListDic;
    bool dirty = false;
};

}  // namespace PELQ
