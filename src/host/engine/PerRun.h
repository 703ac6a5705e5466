#pragma once

namespace Host {

namespace Detail {

void AtEndOfRun(void (*release)());
void ReleasePerRunState();

template <class T>
inline T* perRunInstance = nullptr;

} // namespace Detail

/// The one T of this run of the engine: made when first asked for, destroyed after the scenes and assets, in the
/// reverse order of making. Use it in place of a mutable static, so that a second run starts afresh.
template <class T>
T& PerRun() {
    if (!Detail::perRunInstance<T>) [[unlikely]] {
        Detail::perRunInstance<T> = new T();
        Detail::AtEndOfRun([] {
            delete Detail::perRunInstance<T>;
            Detail::perRunInstance<T> = nullptr;
        });
    }
    return *Detail::perRunInstance<T>;
}

} // namespace Host
