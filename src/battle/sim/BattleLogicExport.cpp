#include "battle/sim/BattleLogicExport.h"

#include <algorithm>
#include <mutex>

#include "battle/sim/BattleLogic.h"
#include "battle/sim/BattleLogicBuff.h"
#include "battle/sim/BattleLogicHero.h"
#include "battle/sim/BattleLogicSkill.h"

namespace PELQ {

namespace {

// A long six-against-six fight needs about two hundred kilobytes, which fit in the first block.
constexpr std::size_t kFirstBlock = 512 * 1024;

/// Where the records take their blocks from: the blocks of the records gone, kept for the next ones. Whether the heap
/// hands a block this big out of pages in use or of fresh ones, each of which costs a fault when first written, depends
/// on its settings and on what was freed before it; a kept block costs nothing again. The records ask for the same
/// sizes every time, so a kept block of the size asked for is used again.
class KeptBlocks final : public std::pmr::memory_resource {
public:
    static KeptBlocks& Instance() {
        // Never destroyed: a record may go after the statics do.
        static auto* blocks = new KeptBlocks();
        return *blocks;
    }

private:
    struct Block {
        void* data;
        std::size_t size;
        std::size_t alignment;
    };

    // The fight on screen and the one being worked out, each of one or two blocks.
    static constexpr std::size_t kKept = 4;

    void* do_allocate(std::size_t size, std::size_t alignment) override {
        {
            const std::lock_guard lock(mutex_);
            const auto found = std::find_if(kept_.begin(), kept_.end(), [&](const Block& block) {
                return block.size == size && block.alignment == alignment;
            });
            if (found != kept_.end()) {
                void* data = found->data;
                kept_.erase(found);
                return data;
            }
        }
        return std::pmr::new_delete_resource()->allocate(size, alignment);
    }

    void do_deallocate(void* data, std::size_t size, std::size_t alignment) override {
        {
            const std::lock_guard lock(mutex_);
            if (kept_.size() < kKept) {
                kept_.push_back({data, size, alignment});
                return;
            }
        }
        std::pmr::new_delete_resource()->deallocate(data, size, alignment);
    }

    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }

    std::mutex mutex_;
    std::vector<Block> kept_;
};

}  // namespace

BattleLogicExport::BattleLogicExport(std::unique_ptr<BattleLogic> logic)
    : memory_(kFirstBlock, &KeptBlocks::Instance()), logic_(std::move(logic)) {}

BattleLogicExport::~BattleLogicExport() = default;

BattleLogicExportProp BattleLogicExport::CreateBattleLogicExportProp(BattleLogicSkill& skill,
                                                                     const BattleLogicHero& target) {
    BattleLogicExportProp prop(skill.source->logic().RecordMemory());
    prop.attackGUID = skill.source->guid;
    prop.defenceGUID = target.guid;
    prop.sourceSkill = &skill;
    return prop;
}

BattleLogicExportProp BattleLogicExport::CreateBattleLogicExportProp(BattleLogicBuff& buff,
                                                                     const BattleLogicHero& target) {
    BattleLogicExportProp prop(target.logic().RecordMemory());
    prop.attackGUID = buff.buffSource->guid;
    prop.defenceGUID = target.guid;
    prop.sourceBuff = &buff;
    return prop;
}

}  // namespace PELQ
