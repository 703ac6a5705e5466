/*
 * Splits the work between a base class, which fetches the cohort and deactivates the object, and
 * subclasses, which only answer whether a cohort is shut out. Construct has to run before
 * OnCreate, which dereferences the service.
 */
#pragma once

#include <string>
#include <vector>

#include "host/Host.h"
#include "services/ServicesFwd.h"

namespace Karvel::Scripts::Game::World {

/// Deactivates its object, as it is created, for the players of some cohorts.
class CohortSwitch : public Host::Component {
public:
    void Construct(IABTestingService& abTestingService) { _abTestingService = &abTestingService; }

private:
    // Can only switch the object off; one that is already inactive stays so.
    void OnCreate() override;

    virtual bool IsHiddenFrom(const std::string& cohort) const = 0;

    IABTestingService* _abTestingService = nullptr;
};

// Hides its object from every cohort but one: with "b" configured, a player in "a" loses it.
class ActivateOnlyForCohort final : public CohortSwitch {
public:
    void Describe(Host::Fields& fields) override { fields.Required("cohort", _cohort); }

private:
    bool IsHiddenFrom(const std::string& cohort) const override { return cohort != _cohort; }

    std::string _cohort;
};

class DeactivateForCohorts final : public CohortSwitch {
public:
    void Describe(Host::Fields& fields) override { fields.Required("cohorts", _cohorts); }

private:
    bool IsHiddenFrom(const std::string& cohort) const override;

    std::vector<std::string> _cohorts;
};

} // namespace Karvel::Scripts::Game::World
