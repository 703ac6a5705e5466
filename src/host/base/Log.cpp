/*
 * Info and Error both go through Write, which looks up the Console on each call, so a change of
 * switch or sink affects the very next line. Switching off also silences a redirected sink.
 */
#include "host/base/Log.h"

#include <cstdio>

#include "host/engine/PerRun.h"

namespace Host::Log {
namespace {

struct Console {
    bool isEnabled = true;
    std::function<void(Level, std::string_view)> sink;
};

void Write(Level level, std::string_view text) {
    const Console& console = PerRun<Console>();
    if (!console.isEnabled) {
        return;
    }
    if (console.sink) {
        console.sink(level, text);
    } else {
        // The view need not be null-terminated, so its length goes in as the precision.
        std::fprintf(stderr, "[%s] %.*s\n", level == Level::Error ? "error" : "info", static_cast<int>(text.size()),
                     text.data());
    }
}

} // namespace

void Info(std::string_view text) {
    Write(Level::Info, text);
}

void Error(std::string_view text) {
    Write(Level::Error, text);
}

void SetEnabled(bool enabled) {
    PerRun<Console>().isEnabled = enabled;
}

void Redirect(std::function<void(Level, std::string_view)> sink) {
    PerRun<Console>().sink = std::move(sink);
}

} // namespace Host::Log
