/*
 * Counts heap allocations for the whole program, builds one session from the command line and lets
 * a driver feed it from standard input. The replaced allocation functions add to running totals,
 * and Session::RunFrame takes differences of them to get the cost of a frame. A scratch save
 * folder is made only when the options name none.
 */
#include <cstdlib>
#include <iostream>
#include <new>

#include "host/base/Fault.h"
#include "playtest/Allocations.h"
#include "playtest/Driver.h"

using Karvel::Playtest::allocations;

// The allocator is wrapped to count for `stats`; AddressSanitizer needs its own, and offers a hook instead.
// NOLINTBEGIN(bugprone-reserved-identifier,readability-identifier-naming)
#ifdef __SANITIZE_ADDRESS__
extern "C" void __sanitizer_malloc_hook(const volatile void* /*block*/, std::size_t /*size*/) {
    ++allocations.all;
}
#else
extern "C" void* __libc_malloc(std::size_t size);

// The inner name of glibc does the work, since a call to malloc here would come straight back.
extern "C" void* malloc(std::size_t size) noexcept {
    ++allocations.all;
    return __libc_malloc(size);
}

void* operator new(std::size_t size) {
    ++allocations.byNew;
    void* block = malloc(size);
    return block ? block : throw std::bad_alloc();
}

void operator delete(void* block) noexcept {
    std::free(block);
}

void operator delete(void* block, std::size_t /*size*/) noexcept {
    std::free(block);
}
#endif
// NOLINTEND(bugprone-reserved-identifier,readability-identifier-naming)

namespace {

/// Stands in for the save folder when none is named, and goes with the run.
class ScratchFolder {
public:
    ScratchFolder() = default;
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        // The overload with an error code does not throw on a file error, as a destructor must
        // not. Before Make the path is empty and nothing is removed.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

    std::filesystem::path Make() {
        // mkdtemp overwrites the X's in place, so the name has to be a string it can write to.
        std::string pattern = std::filesystem::temp_directory_path() / "karvel-playtest-XXXXXX";
        if (!mkdtemp(pattern.data())) {
            throw Host::FatalError("cannot make the folder " + pattern);
        }
        return _path = pattern;
    }

private:
    std::filesystem::path _path;
};

} // namespace

int main(int argc, char** argv) {
    Karvel::LaunchOptions options;
    std::uint64_t seed = 1;
    bool drawsEveryFrame = false;
    Host::CommandLine commandLine("karvel-playtest", "Plays Karvel on a virtual clock, by commands on standard input.");
    options.AddTo(commandLine);
    commandLine.AddNumber("--seed", seed, "seeds the run (1)");
    commandLine.AddFlag("--render", drawsEveryFrame, "draws every frame, not only for a shot");

    return commandLine.Run(argc, argv, [&] {
        // Declared before the session and so destroyed after it: the folder outlives whatever may
        // still save into it.
        ScratchFolder scratch;
        if (options.saveFolder.empty()) {
            options.saveFolder = scratch.Make();
        }
        Karvel::Playtest::Session session(options, seed, drawsEveryFrame);
        return Karvel::Playtest::Driver(session).Run(std::cin, std::cout);
    });
}
