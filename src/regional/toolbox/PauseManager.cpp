/*
 * Sets the time scale to 0 or 1 only when the token set's Add or Remove returns true; other calls
 * leave it alone.
 */
#include "regional/toolbox/PauseManager.h"

namespace Karvel::Scripts::Regional {

void PauseManager::AddPauseToken(Host::Object& token) {
    if (_pausingTokens.Add(token)) {
        Host::Time::SetScale(0);
    }
}

void PauseManager::RemovePauseToken(Host::Object& token, bool assertIfNotPresent) {
    if (_pausingTokens.Remove(token, assertIfNotPresent)) {
        Host::Time::SetScale(1);
    }
}

} // namespace Karvel::Scripts::Regional
