#pragma once

#include <cstdint>

namespace vesk {

class SceneObject;

/// The values of `SceneObject::Layer`.
struct Layers {
    static constexpr int kDefault = 0;
    static constexpr int kGround = 1;         ///< 地面: what figures stand on
    static constexpr int kVirtualGround = 2;  ///< 虚拟地面: takes taps and bears nothing
    static constexpr int kMmoItem = 3;        ///< figures
    static constexpr int kBattle = 4;
    static constexpr int kRawImage = 5;  ///< what only previews show

    template <class... Numbers>
    static constexpr uint32_t Mask(Numbers... layers) {
        return ((uint32_t{1} << layers) | ...);
    }

    /// Puts the object and all below it on the layer.
    static void SetRecursively(SceneObject& object, int layer);
};

}  // namespace vesk
