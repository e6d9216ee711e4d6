#pragma once

#include "app/events/NotificationCenter.h"
#include "screens/common/LogWindow.h"

namespace PELQ {

/// A log window fed by one event of the bus: the cave log (1000), the sect chore log (1001) or the secret realm log
/// (1002), as its template sets `listenerId`. Each post carries the text to add.
class NormalLogComponent : public LogWindow {
public:
    void Describe(engine::Fields& fields) override;

    MessageID listenerId = MessageID::DongFuLog;

protected:
    void OnCreated() override;
    void OnDestroyed() override;
};

/// The battle log window of the battle sub-pages, fed directly by their log posts. It sets itself up when it is
/// created, or at the first post if that comes first.
class MainPageBattleInfoComponent : public LogWindow {
public:
    void AddBattleInfoItem(std::string_view text) { AddLines(text); }
    bool isInited() const { return IsSetUp(); }

protected:
    void OnCreated() override { SetUp(); }
};

}  // namespace PELQ
