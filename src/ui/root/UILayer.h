#pragma once

#include <array>
#include <string_view>

namespace PELQ {

/// The layers of the interface, bottom to top, each with a root under the UI root and a sorting layer of its own.
enum class UILayerEnum { SCENE = 0, MAIN = 1, GUIDER = 2, ATTENTION = 3, NETWORK = 4, PLATFORM = 5, COUNT = 6 };

/// Layer constants kept for the tools that lay out depths; the sorting of pages, boxes and effects reads none of them.
struct UIDefine {
    static constexpr std::array<std::string_view, 6> UI_LAYER_NAME{"SceneRoot",     "MainRoot",    "GuiderRoot",
                                                                   "AttentionRoot", "NetworkRoot", "Platform"};
    static constexpr std::array<int, 6> UI_LAYER_DEPTH_BASE{100000, 200000, 300000, 400000, 500000, 600000};
    static constexpr std::array<int, 6> UI_LAYER_Z_BASE{0, 0, 0, 0, 0, 0};
    static constexpr std::array<int, 6> UI_LAYER_ORDER_BASE{1000, 2000, 3000, 4000, 5000, 6000};
    static constexpr int DEPTH_UI_MAX = 1000;
    static constexpr int INNER_PANEL_DEPTH = 100;
    static constexpr int CHECK_MAX_ROOT_PANEL_INDEX = 40;
    static constexpr int ORDER_UI_MAX = 20;
};

/// The sorting-layer names of the layers, in their drawing order.
inline constexpr std::array<std::string_view, 6> kUISortingLayers{"Scene",     "Default", "Guider",
                                                                  "Attention", "Network", "Platform"};

}  // namespace PELQ
