#pragma once

#include "creature/Declarations.h"
#include "host/Host.h"

namespace Karvel::Scripts::Game::Player {

/// Something that looks different while the creature is in fever.
class FeverVisual : public Host::Component {
public:
    void Construct(Creature& creature) { _creature = &creature; }

protected:
    Creature& GetCreature() const { return *_creature; }

private:
    void OnCreate() override;

    virtual void ShowFever(bool isFever) = 0;

    Creature* _creature = nullptr;
};

} // namespace Karvel::Scripts::Game::Player
