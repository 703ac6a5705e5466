/*
 * Holds each object at most once and reports the changes between empty and not empty. Adding A and
 * then B gives true, false; removing A and then B gives false, true.
 */
#include "regional/Tokens.h"

namespace Karvel::Scripts::Regional {

bool Tokens::Add(Host::Object& token) {
    if (std::find(_held.begin(), _held.end(), &token) != _held.end()) {
        Host::Log::Error("Trying to add the same token multiple time" + token.Name());
        return false;
    }
    _held.emplace_back(&token);
    return _held.size() == 1;
}

bool Tokens::Remove(Host::Object& token, bool complainIfMissing) {
    if (std::erase(_held, &token) > 0) {
        return _held.empty();
    }
    if (complainIfMissing) {
        Host::Log::Error("Trying to remove a token which is not stored " + token.Name());
    }
    // False even if nothing is held, so a caller never switches off twice.
    return false;
}

} // namespace Karvel::Scripts::Regional
