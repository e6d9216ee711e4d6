/*
 * Rectangle arithmetic on whole pixels, and on top of it the merging of a list of areas down to a
 * given count. `MergeAreas` first joins whatever overlaps, then joins the cheapest pair again and
 * again, clearing new overlaps after each join. A join is always a full rectangle, so the result
 * may cover pixels that no input area held, but it never loses one.
 */
#include "engine/draw/PixelAreas.h"

#include <algorithm>

namespace engine {
namespace {

/// Joins overlapping areas until none overlap, so that no pixel is drawn twice over.
void JoinOverlapping(std::vector<PixelRect>& areas) {
    // Another pass is needed after a join, because an area that grew may now reach an earlier one
    // that was already compared.
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t i = 0; i < areas.size(); ++i) {
            for (std::size_t j = i + 1; j < areas.size();) {
                if (!Overlaps(areas[i], areas[j])) {
                    ++j;
                    continue;
                }
                areas[i] = Join(areas[i], areas[j]);
                // The last area fills the gap, so the order of the list is not kept.
                areas[j] = areas.back();
                areas.pop_back();
                // `areas[i]` has grown, so those already found apart from it are compared again.
                j = i + 1;
                joined = true;
            }
        }
    }
}

}  // namespace

bool Overlaps(const PixelRect& a, const PixelRect& b) {
    // The right and top ends are exclusive: an area at x 0 with width 10 and one at x 10 touch but
    // share no pixel.
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

PixelRect Join(const PixelRect& a, const PixelRect& b) {
    const int x0 = std::min(a.x, b.x);
    const int y0 = std::min(a.y, b.y);
    return {x0, y0, std::max(a.x + a.width, b.x + b.width) - x0, std::max(a.y + a.height, b.y + b.height) - y0};
}

PixelRect Common(const PixelRect& a, const PixelRect& b) {
    const int x0 = std::max(a.x, b.x);
    const int y0 = std::max(a.y, b.y);
    return {x0, y0, std::max(0, std::min(a.x + a.width, b.x + b.width) - x0),
            std::max(0, std::min(a.y + a.height, b.y + b.height) - y0)};
}

long long AreaOf(const PixelRect& area) {
    // Widened before the multiplication, so that the product is not computed in `int`.
    return static_cast<long long>(area.width) * area.height;
}

void MergeAreas(std::vector<PixelRect>& areas, std::size_t most) {
    JoinOverlapping(areas);
    while (areas.size() > most) {
        std::size_t first = 0;
        std::size_t second = 1;
        long long least = -1;
        for (std::size_t i = 0; i < areas.size(); ++i) {
            for (std::size_t j = i + 1; j < areas.size(); ++j) {
                // The pixels that only the join would add: two 10 by 10 areas at x 0 and x 20 join
                // to 30 by 10, which adds 300 - 100 - 100 = 100. Areas that do not overlap never
                // give less than 0, so -1 can stand for no pair yet.
                const long long added = AreaOf(Join(areas[i], areas[j])) - AreaOf(areas[i]) - AreaOf(areas[j]);
                if (least < 0 || added < least) {
                    least = added;
                    first = i;
                    second = j;
                }
            }
        }
        areas[first] = Join(areas[first], areas[second]);
        areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(second));
        JoinOverlapping(areas);
    }
}

}  // namespace engine
