#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace PELQ {

/// Keeps objects where they were made, for as long as the store lives, allocating them in blocks: a fight makes
/// hundreds of events and buffs, which its record and its timeline point to.
template <class T, std::size_t BlockSize = 64>
class StableStore {
public:
    template <class... Args>
    T& emplace_back(Args&&... args) {
        if (blocks_.empty() || blocks_.back().size() == BlockSize) {
            blocks_.emplace_back().reserve(BlockSize);
        }
        // Never beyond the reserved size, so earlier objects of the block stay put.
        return blocks_.back().emplace_back(std::forward<Args>(args)...);
    }

    std::size_t size() const { return blocks_.empty() ? 0 : (blocks_.size() - 1) * BlockSize + blocks_.back().size(); }

private:
    std::vector<std::vector<T>> blocks_;
};

}  // namespace PELQ
