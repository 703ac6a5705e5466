#pragma once

#include "app/SceneInstaller.h"

namespace Karvel::Scripts::Infrastructure {

/// The application-wide composition point. Everything it binds lives until the application ends.
class ServicesInstaller final : public SceneInstaller {
public:
    void Describe(Host::Fields& fields) override;

private:
    void BindCreatedServices(Host::Container& container) override;
};

} // namespace Karvel::Scripts::Infrastructure
