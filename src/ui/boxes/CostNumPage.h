#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/widgets/InputField.h"
#include "ui/boxes/YesAndNoBox.h"

namespace PELQ {

/// The quantity-and-cost box: a confirm box with a count field whose total follows the typed count every frame while
/// the box is the current page. A press closes the box and answers (yes, count, total).
class CostNumPage : public YesAndNoBox {
public:
    using CostCall = std::function<void(bool, std::int32_t, std::int64_t)>;
    static constexpr std::int32_t min = 1;
    static constexpr std::int32_t max = 999;

    void Describe(engine::Fields& fields) override;

    void InitCost(std::string_view yes, std::string_view no, std::string_view content, CostCall callBack,
                  bool isChange);
    /// Sets the caption and the unit price, and the count back to 1.
    void SetCostNum(std::string_view costPropStr, std::int32_t one2prorpCost);
    /// The typed count; 0 when the field does not read as a number of zero or more.
    std::int32_t GetCostNum() const;
    /// Unit price times count, in 64 bits so that no total wraps.
    std::int64_t GetCostVal() const;
    void FreshCost();
    void OnCurrentPageTick(float deltaTime) override;

    engine::Ref<engine::GameObject> minBtn;
    engine::Ref<engine::GameObject> maxBtn;
    engine::Ref<engine::Text> costProp;
    engine::Ref<engine::Text> costVal;
    engine::Ref<engine::InputField> inputField;
    std::int32_t danjia = 0;
    CostCall onCall;

protected:
    void OnCreated() override;
    /// Reads the count and total before the close, which may take the field away.
    void Answer(bool yes) override;
};

}  // namespace PELQ
