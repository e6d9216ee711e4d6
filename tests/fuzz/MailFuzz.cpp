// Mails as the tick brings them: each one's title and text shown as the list and the detail page show them, its
// reward text read into rewards, named as the reward list names them, and claimed as the detail page claims it.
#include "model/CommonDataUtil.h"
#include "model/GrowFullPlayer.h"
#include "model/GrowMail.h"
#include "model/UpdateData.h"
#include "protocol/schema/Sync.pb.h"
#include "tests/fuzz/GameAnswers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto tick = fuzz::Parsed<pb::SCUpdateTickData>(data, size);
    if (!tick) return 0;
    fuzz::Game::Fresh();
    PELQ::GrowFun& fun = PELQ::GrowFun::Ins();
    fun.SyncTickData(*tick);
    for (const auto& [id, mail] : fun.growFullPlayer().mails) {
        fuzz::Shown(mail->instMail.title(), 380);
        fuzz::Shown(mail->instMail.detail(), 480);
        const std::vector<PELQ::Drop>& drops = mail->GetDrops();
        for (const PELQ::Drop& drop : drops) fuzz::Shown(PELQ::CommonDataUtil::GetDropToString(drop), 480);
        PELQ::UpdateData claim;
        claim.AddDrops(drops);
        claim.ToNetData();
    }
    return 0;
}
