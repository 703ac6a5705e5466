#pragma once

#include "world/audio/AudioClipType.h"

namespace Karvel::Scripts::Game::World {

/// One-shot sound effects by kind. Outside gameplay only button clicks are heard.
class ISfxPlayer {
public:
    virtual ~ISfxPlayer() = default;

    virtual bool IsInGameplay() const = 0;
    virtual void SetIsInGameplay(bool isInGameplay) = 0;
    virtual void Play(AudioClipType audioClipType, float volume) = 0;
};

} // namespace Karvel::Scripts::Game::World
