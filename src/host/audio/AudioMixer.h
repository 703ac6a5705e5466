#pragma once

#include <array>

#include "host/content/Asset.h"

namespace Host {

enum class AudioGroup { Effects, Music };

/// The volumes of the two groups, each exposed under an authored name.
class AudioMixer final : public Asset {
public:
    /// In decibels. The loudest volume plays a wave as it was rendered, so it does not clip.
    static constexpr float Loudest = 10;
    static constexpr float Silence = -80;

    void Describe(Fields& fields) override;

    /// An unknown name is a fault.
    void SetFloat(std::string_view parameter, float decibels);
    float GetFloat(std::string_view parameter) const;

private:
    AudioGroup GroupOf(std::string_view parameter) const;

    std::string _effectsParameter;
    std::string _musicParameter;
};

} // namespace Host
