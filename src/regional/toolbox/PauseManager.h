#pragma once

#include "regional/Tokens.h"

namespace Karvel::Scripts::Regional {

/// Stops time for as long as anybody holds a token.
class PauseManager final : public Host::Component {
public:
    void AddPauseToken(Host::Object& token);
    void RemovePauseToken(Host::Object& token, bool assertIfNotPresent);

private:
    Tokens _pausingTokens;
};

} // namespace Karvel::Scripts::Regional
