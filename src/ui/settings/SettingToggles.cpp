/*
 * Each press flips one bool in the saved settings, redraws the icon from it and then lets the
 * subclass pass the change on. The base class reaches its bool through a pointer to member, so one
 * click handler serves music, sound and vibration alike. Construct has to set _settingsData before
 * OnCreate runs, because the first icon is already read through it.
 */
#include "ui/settings/SettingToggles.h"

#include "data/PersistentData.h"
#include "host/platform/Haptics.h"
#include "host/widgets/Button.h"
#include "host/widgets/Image.h"
#include "host/widgets/Sprite.h"
#include "services/runtime/IHapticsService.h"
#include "services/saving/ISaveLoadService.h"
#include "world/audio/AudioSettingsChanger.h"

namespace Karvel::Scripts::UI {

void SettingToggle::Describe(Host::Fields& fields) {
    fields.Required("button", _button);
    fields.Required("iconImage", _iconImage);
}

void SettingToggle::OnCreate() {
    UpdateIcon();
    _button->Clicked.Add(this, &SettingToggle::OnClick);
}

void SettingToggle::OnClick() {
    // The flip is written straight into the shared settings data, so it has to come before
    // UpdateIcon and OnToggled, which work from the new value.
    _settingsData->*_setting = !(_settingsData->*_setting);
    UpdateIcon();
    OnToggled();
}

void SettingToggle::UpdateIcon() {
    _iconImage->SetSprite(_settingsData->*_setting ? _onIcon : _offIcon);
}

void AudioToggle::Describe(Host::Fields& fields) {
    SettingToggle::Describe(fields);
    fields.Required("onIcon", _onIcon);
    fields.Required("offIcon", _offIcon);
}

void AudioToggle::Construct(ISaveLoadService& saveLoadService,
                            Game::World::AudioSettingsChanger& audioSettingsChanger) {
    _settingsData = &saveLoadService.PersistentData().SettingsData;
    _audioSettingsChanger = &audioSettingsChanger;
}

void AudioToggle::OnToggled() {
    // Nothing is passed along: the changer is only told that a setting has moved.
    _audioSettingsChanger->UpdateAudioVolumes();
}

void VibrationButton::Describe(Host::Fields& fields) {
    SettingToggle::Describe(fields);
    fields.Required("onSprite", _onIcon);
    fields.Required("offSprite", _offIcon);
}

void VibrationButton::Construct(ISaveLoadService& saveLoadService, IHapticsService& hapticsService) {
    _settingsData = &saveLoadService.PersistentData().SettingsData;
    _hapticsService = &hapticsService;
}

void VibrationButton::OnToggled() {
    _hapticsService->Haptic(Host::HapticPreset::LightImpact);
}

void GDPRButton::Describe(Host::Fields& fields) {
    fields.Required("button", _button);
}

} // namespace Karvel::Scripts::UI
