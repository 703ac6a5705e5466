/*
 * Finds folders through SDL and turns its answers into paths, or into a FatalError when there is
 * none.
 */
#include "host/platform/Folders.h"

#include <memory>

#include <SDL.h>
#include <fmt/format.h>

#include "host/base/Fault.h"

namespace Host::Folders {
namespace {

std::filesystem::path Adopt(char* path, std::string_view what) {
    // SDL leaves the string to its caller to free. The returned path is a copy, made before owned
    // lets go.
    const std::unique_ptr<char, decltype(&SDL_free)> owned(path, SDL_free);
    if (!path) {
        throw FatalError(fmt::format("cannot find {}: {}", what, SDL_GetError()));
    }
    return path;
}

} // namespace

std::filesystem::path UserData(const std::string& application) {
    return Adopt(SDL_GetPrefPath("", application.c_str()), "a folder for the save (name one with --save-dir)");
}

std::filesystem::path Shipped(const std::string& application, const std::string& name) {
    const std::filesystem::path program = Adopt(SDL_GetBasePath(), "the program's own folder");
    // A program in /opt/bin gives /opt/share, then the application and the name, once the ".." is
    // resolved. This path is returned without a check that it exists.
    const std::filesystem::path installed = program / "../share" / application / name;
    return std::filesystem::exists(program / name) ? program / name : installed.lexically_normal();
}

} // namespace Host::Folders
