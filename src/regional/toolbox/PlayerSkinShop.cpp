/*
 * Fires a single animator trigger when the component starts, picked from a table by its type
 * field.
 */
#include "regional/toolbox/PlayerSkinShop.h"

#include "host/animation/Animator.h"

namespace Karvel::Scripts::Regional {
namespace {

// The order is the mapping: type 1 fires Show3 and type 4 fires Show1.
constexpr std::array TriggersByType{Host::Animator::Id("Show3"), Host::Animator::Id("Stay"),
                                    Host::Animator::Id("Show2"), Host::Animator::Id("Show1")};

} // namespace

void PlayerSkinShop::Describe(Host::Fields& fields) {
    fields.Required("type", _type);
    fields.Required("animator", _animator);
}

void PlayerSkinShop::OnStart() {
    if (_type >= 1 && _type <= std::ssize(TriggersByType)) {
        _animator->SetTrigger(TriggersByType[static_cast<std::size_t>(_type - 1)]);
    }
}

} // namespace Karvel::Scripts::Regional
