/*
 * Holds the show-once logic for tutorial overlays in a base class, which each subclass fills with
 * a field name, a progress flag and a level.
 */
#pragma once

#include <string_view>

#include "data/PersistentData.h"
#include "host/Host.h"
#include "services/ServicesFwd.h"

namespace Karvel::Scripts::UI {

class TutorialOverlay;

/// Shows an overlay once per player, on one level. Input is blocked until it is up.
class TutorialActivator : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;
    void Construct(ISaveLoadService& saveLoadService, IUIBlocker& uiBlocker);

protected:
    using Flag = bool Data::TutorialProgressData::*;

    // The flag is a pointer to a member, so the one base can read and set a different bool of
    // TutorialProgressData for each subclass. The field name is kept as a view, so its text must
    // live as long as the component, as the string literals below do.
    TutorialActivator(std::string_view overlayField, Flag wasShown, int levelToDisplayAt)
        : _overlayField(overlayField), _wasShown(wasShown), _levelToDisplayAt(levelToDisplayAt) {}

private:
    void OnCreate() override;
    void OnStart() override;
    Host::Routine ShowSoon();

    std::string_view _overlayField;
    Flag _wasShown;
    Host::Ref<TutorialOverlay> _overlay;
    int _levelToDisplayAt;
    ISaveLoadService* _saveLoadService = nullptr;
    IUIBlocker* _uiBlocker = nullptr;
    bool _shouldDisplayTutorial = false;
};

// Due at level 6, unless the optional levelToDisplayAt field sets another.
class ArmorTutorialActivator final : public TutorialActivator {
public:
    ArmorTutorialActivator()
        : TutorialActivator("paywallsArmorTutorial", &Data::TutorialProgressData::ArmorUpgradeTutorialShowed, 6) {}
};

class PushBonusTutorialActivator final : public TutorialActivator {
public:
    PushBonusTutorialActivator()
        : TutorialActivator("pushBonusTutorial", &Data::TutorialProgressData::PushBonusTutorialShowed, 5) {}
};

} // namespace Karvel::Scripts::UI
