#pragma once

#include "data/PersistentData.h"
#include "host/Host.h"
#include "services/ServicesFwd.h"

namespace Host {
class Button;
class Image;
class Sprite;
} // namespace Host

namespace Karvel::Scripts::Game::World {
class AudioSettingsChanger;
}

namespace Karvel::Scripts::UI {

/// A button that switches one of the saved settings, and shows which way it stands.
class SettingToggle : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;

protected:
    using Setting = bool Data::SettingsData::*;

    explicit SettingToggle(Setting setting) : _setting(setting) {}

    Data::SettingsData* _settingsData = nullptr;
    const Host::Sprite* _onIcon = nullptr;
    const Host::Sprite* _offIcon = nullptr;

private:
    void OnCreate() override;
    void OnClick();
    void UpdateIcon();

    virtual void OnToggled() = 0;

    Setting _setting;
    Host::Ref<Host::Button> _button;
    Host::Ref<Host::Image> _iconImage;
};

/// A toggle whose setting the mixer follows.
class AudioToggle : public SettingToggle {
public:
    void Describe(Host::Fields& fields) override;
    void Construct(ISaveLoadService& saveLoadService, Game::World::AudioSettingsChanger& audioSettingsChanger);

protected:
    using SettingToggle::SettingToggle;

private:
    void OnToggled() override;

    Game::World::AudioSettingsChanger* _audioSettingsChanger = nullptr;
};

class MusicButton final : public AudioToggle {
public:
    MusicButton() : AudioToggle(&Data::SettingsData::IsMusicOn) {}
};

class SfxButton final : public AudioToggle {
public:
    SfxButton() : AudioToggle(&Data::SettingsData::IsSFXOn) {}
};

/// Answers being switched on with a tap of the motor.
class VibrationButton final : public SettingToggle {
public:
    VibrationButton() : SettingToggle(&Data::SettingsData::IsVibrationOn) {}

    void Describe(Host::Fields& fields) override;
    void Construct(ISaveLoadService& saveLoadService, IHapticsService& hapticsService);

private:
    void OnToggled() override;

    IHapticsService* _hapticsService = nullptr;
};

/// The place of a privacy consent button. This edition asks for no consent, so a press does nothing.
class GDPRButton final : public Host::Component {
public:
    void Describe(Host::Fields& fields) override;

private:
    Host::Ref<Host::Button> _button;
};

} // namespace Karvel::Scripts::UI
