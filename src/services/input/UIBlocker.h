#pragma once

#include "host/Host.h"
#include "services/input/IUIBlocker.h"

namespace Karvel::Scripts::Services::UIBlocking {

/// Lays an invisible image that takes every touch over the screens.
class UIBlocker final : public Host::Component, public IUIBlocker {
public:
    void Describe(Host::Fields& fields) override { fields.Required("blockImage", _blockImage); }

    void Block() override { SetBlockState(_blockState + 1); }
    void Unblock() override { SetBlockState(std::max(_blockState - 1, 0)); }
    void UnblockCompletely() override { SetBlockState(0); }

private:
    void OnCreate() override { UnblockCompletely(); }

    void SetBlockState(int blockState) {
        _blockState = blockState;
        _blockImage->SetActive(blockState > 0);
    }

    Host::Ref<Host::Object> _blockImage;
    /// The number of open blocks.
    int _blockState = 0;
};

} // namespace Karvel::Scripts::Services::UIBlocking
