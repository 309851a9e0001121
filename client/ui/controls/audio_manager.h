#pragma once

#include "engine/platform/platform.h"
#include "engine/scene/scene_object.h"

namespace vesk {

/// Holds the mixer for the whole run.
class AudioManager final : public Component {
public:
    static inline Handle<AudioManager> Instance;

    Sound& audioMixer = Platform::Get().sound;

private:
    void OnCreated() override {
        LogDebug("555");
        if (Instance) return Object().Destroy();
        Instance = this;
        Object().MakePersistent();
    }
};

}  // namespace vesk
