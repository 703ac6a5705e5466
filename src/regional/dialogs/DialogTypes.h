#pragma once

namespace Host {
class Registry;
}

namespace Karvel::Scripts::Regional {

/// The attack trial, the dialogs and the toolbox.
void RegisterDialogTypes(Host::Registry& registry);

} // namespace Karvel::Scripts::Regional
