#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <vector>

#include "host/events/Callback.h"

namespace Host {

/// A multicast notification. A raise calls the handlers that were there when it began, in order, and skips those
/// whose owner is gone: nobody needs to unsubscribe for safety's sake.
template <class... Args>
class Event {
public:
    /// Takes a method of the owner or any function; only a method can be removed on its own.
    template <class T, class Function>
    void Add(T* owner, Function function) {
        Edit().push_back({Callback<Args...>(owner, function), IdentityOf(function)});
    } // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks): the handler's std::function owns its copy

    /// Takes out the last addition of this method, if there is one.
    template <class Method>
    requires std::is_member_function_pointer_v<Method>
    void Remove(const Owner* owner, Method method) {
        auto& handlers = Edit();
        const auto last = std::find_if(handlers.rbegin(), handlers.rend(), [&](const Handler& handler) {
            return handler.callback.IsOwnedBy(*owner) && handler.identity == IdentityOf(method);
        });
        if (last != handlers.rend()) {
            handlers.erase(std::next(last).base());
        }
    }

    void RemoveAll(const Owner* owner) {
        std::erase_if(Edit(), [owner](const Handler& handler) { return handler.callback.IsOwnedBy(*owner); });
    }

    /// Drops every handler, whoever added it.
    void Clear() { _handlers.reset(); }

    void Raise(Args... args) const {
        if (const auto handlers = _handlers) {
            for (const Handler& handler : *handlers) {
                handler.callback(args...);
            }
        }
    }

private:
    using Identity = std::array<unsigned char, 2 * sizeof(void*)>;

    struct Handler {
        Callback<Args...> callback;
        Identity identity;
    };

    template <class Function>
    static Identity IdentityOf([[maybe_unused]] const Function& function) {
        Identity identity{};
        if constexpr (std::is_member_function_pointer_v<Function>) {
            static_assert(sizeof(function) <= sizeof(identity));
            std::memcpy(identity.data(), &function, sizeof(function));
        }
        return identity;
    }

    /// A running raise shares the list, so it is copied before a change.
    std::vector<Handler>& Edit() {
        if (!_handlers) {
            _handlers = std::make_shared<std::vector<Handler>>();
        } else if (_handlers.use_count() > 1) {
            _handlers = std::make_shared<std::vector<Handler>>(*_handlers);
        }
        std::erase_if(*_handlers, [](const Handler& handler) { return !handler.callback; });
        return *_handlers;
    }

    std::shared_ptr<std::vector<Handler>> _handlers;
};

} // namespace Host
