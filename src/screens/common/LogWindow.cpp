/*
 * Shows a running log as a column of pooled line objects inside a grid. Added text is split into
 * lines, and each takes a new object until the window holds maxItemCount; after that the texts
 * move up through the existing objects and the oldest drop out. AddLines and Clear both run SetUp
 * first, so neither depends on an earlier call.
 */
#include "screens/common/LogWindow.h"

#include <algorithm>
#include <cmath>

#include "app/util/VetraTools.h"
#include "base/Strings.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "resources/pool/GameObjectPool.h"

namespace PELQ {

namespace {

constexpr int kLinesMadeUpFront = 10;

}  // namespace

LogWindow::LogWindow() = default;
LogWindow::~LogWindow() = default;

void LogWindow::Describe(engine::Fields& fields) {
    Component::Describe(fields);
    fields.Link("grid", grid);
    fields.Link("battleInfoItem", battleInfoItem);
    fields.Value("gridMaxHeight", gridMaxHeight);
    fields.Value("girdMinHeight", girdMinHeight);
}

void LogWindow::SetUp() {
    if (IsSetUp()) return;
    battleInfoItem->SetActive(false);
    pool_ = std::make_unique<GameObjectPool>(*battleInfoItem, kLinesMadeUpFront, 0);
    const float cellHeight = std::max(1.0F, grid->CellSize().y);
    // The cell height is at least 1, so the division is defined, and the window holds at least one
    // line. With gridMaxHeight 100 and cells 30 high, floor(3.33) gives 3 lines.
    maxItemCount = std::max(1, static_cast<int>(std::floor(static_cast<float>(gridMaxHeight) / cellHeight)));
    minItemCount = static_cast<int>(std::floor(static_cast<float>(girdMinHeight) / cellHeight));
    if (Owner().Parent()) rect = Owner().Parent()->GetInParent<engine::ScrollView>();
    grid->Owner().SetHeight(static_cast<float>(girdMinHeight));
}

void LogWindow::OnDestroyed() {
    // The pool exists only if SetUp has run.
    if (pool_) pool_->UnspawnAllAndDestroy();
}

engine::GameObject& LogWindow::NewLine() {
    engine::GameObject& line = pool_->Spawn();
    VetraTools::SetCenterParent(line, &grid->Owner());
    battleInfoItems.emplace_back(line);
    return line;
}

void LogWindow::SetLineText(engine::GameObject& line, std::string text) {
    if (auto label = line.GetInChildren<engine::Text>(engine::Inactive::Include)) label->SetText(std::move(text));
}

void LogWindow::AddLines(std::string_view text) {
    SetUp();
    // Blank lines are dropped, so text made up only of line breaks changes nothing.
    std::vector<std::string> lines = base::Split(text, "\r\n", base::EmptyParts::Drop);
    if (lines.empty()) return;
    const int m = maxItemCount;
    // A post longer than the whole window keeps only the lines that fit, its newest.
    if (static_cast<int>(lines.size()) > m) lines.erase(lines.begin(), lines.end() - m);
    const int count = static_cast<int>(lines.size());
    const int before = static_cast<int>(battleInfoItems.size());

    if (before + count <= m) {
        for (std::string& line : lines) SetLineText(NewLine(), std::move(line));
    } else {
        // With m = 5, before = 4 and count = 3, two lines drop: old texts 2 and 3 move to objects
        // 0 and 1, the new ones fill objects 2 and 3, and the last spawns object 4.
        const int dropped = before + count - m;
        std::vector<std::string> kept = LineTexts();
        for (int i = 0; i < before - dropped; ++i) {
            SetLineText(*battleInfoItems[static_cast<std::size_t>(i)], kept[static_cast<std::size_t>(i + dropped)]);
        }
        for (int k = 0; k < count; ++k) {
            const int at = before - dropped + k;
            engine::GameObject& line = at < static_cast<int>(battleInfoItems.size())
                                           ? *battleInfoItems[static_cast<std::size_t>(at)]
                                           : NewLine();
            SetLineText(line, std::move(lines[static_cast<std::size_t>(k)]));
        }
    }

    const int after = static_cast<int>(battleInfoItems.size());
    // A window that was already full keeps its height, and up to minItemCount lines fit the
    // starting height.
    if (before == m || after <= minItemCount) return;
    const float height = grid->CellSize().y * static_cast<float>(after);
    grid->Owner().SetHeight(height);
    if (rect) grid->Owner().SetAnchoredPosition({grid->Owner().AnchoredPosition().x, height});
}

void LogWindow::Clear() {
    SetUp();
    for (const auto& line : battleInfoItems) {
        // A line object that no longer exists cannot go back to the pool.
        if (!line) continue;
        // The pool keeps a returned line where it is; hidden, it leaves the window until it is spawned again.
        line->SetActive(false);
        pool_->Unspawn(line.Get());
    }
    battleInfoItems.clear();
    grid->Owner().SetHeight(static_cast<float>(girdMinHeight));
    if (rect) grid->Owner().SetAnchoredPosition({grid->Owner().AnchoredPosition().x, 0});
}

std::vector<std::string> LogWindow::LineTexts() const {
    std::vector<std::string> texts;
    for (const auto& line : battleInfoItems) {
        const auto label =
            line ? line->GetInChildren<engine::Text>(engine::Inactive::Include) : engine::Ref<engine::Text>{};
        // A line without a label still adds an empty string, so that indexes match
        // battleInfoItems.
        texts.push_back(label ? label->GetText() : std::string());
    }
    return texts;
}

}  // namespace PELQ
