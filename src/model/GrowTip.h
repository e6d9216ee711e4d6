#pragma once

namespace PELQ {

/// The red dots of the main features as of the last rebuild. A rebuild makes a new record; none is changed in place.
struct GrowTip {
    bool mailTip = false;
    bool taskTip = false;
    bool mainTaskTip = false;
    bool menPaiTaskTip = false;
    bool dayTaskTip = false;
    bool signTip = false;
    bool heroTip = false;
    bool girlShuangxiuTip = false;
    bool jingjieTip = false;
    bool yueliTip = false;
    bool menpaiDiweiTip = false;
    bool zongmenFuliTip = false;

    bool girlTip() const { return girlShuangxiuTip; }
    bool dongfuTip() const { return jingjieTip || yueliTip; }
    bool menpaiTip() const { return menpaiDiweiTip || zongmenFuliTip || menPaiTaskTip; }
};

}  // namespace PELQ
