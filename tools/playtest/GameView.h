#pragma once

#include <string>
#include <string_view>

#include "creature/Declarations.h"
#include "data/PersistentData.h"
#include "host/Host.h"

namespace Karvel::Playtest {

namespace Player = Scripts::Game::Player;

/// A binding of the level that is loaded, or of the application.
template <class T>
T& Service() {
    return Host::Scenes::Active().Services().Resolve<T>();
}

/// The level's components of one class, active or not.
template <class T>
std::vector<T*> AllInLevel() {
    return Host::Scenes::Active().Root().FindAllInChildren<T>();
}

Scripts::Data::PersistentData& Record();

/// The class of the screen shown last; empty before the first.
std::string_view CurrentScreen();

/// Where the player is: the creature, which also goes along inside a prop or a ninja.
Host::Vec3 PlayerPosition();

} // namespace Karvel::Playtest
