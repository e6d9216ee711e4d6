#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace PELQ {

/// The cave red dots, and the start and end of closed-door retreats: a comprehension that teaches a technique after
/// some game days, or an activity that pays out an item for every game year spent in it.
class GrowDongFuTip {
public:
    using CallBack = std::function<void()>;

    void FreshDongfuTip();
    /// The cave-log line with which `StartBiguanNew` would refuse the retreat, or none when it would send it. The
    /// cultivation a run costs is held against the balance plus what ending the running activity would pay of it, so
    /// that a screen can ask before it ends that activity.
    static std::optional<std::string> StartRefusal(std::string_view openType, const std::string& id);
    /// Starts a retreat of technique `id`: "canwu" for a comprehension, else the activity type. A refusal is told in
    /// the cave log and sends nothing; `callBack` runs after a successful answer.
    void StartBiguanNew(std::string_view openType, const std::string& id, CallBack callBack);
    /// Ends the running retreat and pays it out; nothing without one. `callBack` runs after a successful answer.
    void EndBiguanOld(CallBack callBack);

    bool dongfuNeiTip() const {
        return canwuTip || julingTip || dazuoTip || fuqinTip || yinshiTip || liandanTip || quxiaobiguanTip;
    }

    bool canwuTip = false;
    bool julingTip = false;
    bool dazuoTip = false;
    bool fuqinTip = false;
    bool yinshiTip = false;
    bool liandanTip = false;
    bool quxiaobiguanTip = false;
};

}  // namespace PELQ
