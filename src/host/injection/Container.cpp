/*
 * Keeps the bindings and looks services up by contract and requester. Find takes the first binding
 * that fits, calls its provider and otherwise turns to the parent.
 */
#include "host/injection/Container.h"

#include <fmt/format.h>

#include "host/base/Fault.h"

namespace Host {

Container::~Container() {
    // A service is created after those it needs, and so goes before them.
    while (!_created.empty()) {
        _created.pop_back();
    }
}

void Container::Bind(const TypeInfo& contract, const TypeInfo* onlyFor, std::function<void*()> provide) {
    for (const Binding& binding : _bindings) {
        if (binding.contract == &contract && binding.onlyFor == onlyFor) {
            throw FatalError(fmt::format("{} is bound twice", contract.name));
        }
    }
    // Bindings for one requester go to the front, so Find meets them before the general one for
    // the same contract.
    _bindings.insert(onlyFor ? _bindings.begin() : _bindings.end(), {&contract, onlyFor, std::move(provide)});
}

void* Container::Find(const TypeInfo& contract, const TypeInfo& requester) {
    if (&contract == &TypeOf<Container>()) {
        return this;
    }
    for (Binding& binding : _bindings) {
        if (binding.contract != &contract || (binding.onlyFor && binding.onlyFor != &requester)) {
            continue;
        }
        // The flag stays up while the provider resolves its own needs; meeting it again means a
        // circle, which would otherwise recurse without end.
        if (std::exchange(binding.isBeingProvided, true)) {
            throw FatalError(fmt::format("{} asks for {}, which in turn needs it", requester.name, contract.name));
        }
        void* service = binding.provide();
        binding.isBeingProvided = false;
        return service;
    }
    if (!_parent) {
        throw FatalError(fmt::format("{} asks for {}, which nothing binds", requester.name, contract.name));
    }
    // The requester goes along for the parent's own `onlyFor` bindings. A service made there takes
    // its needs from the parent, not from this container.
    return _parent->Find(contract, requester);
}

} // namespace Host
