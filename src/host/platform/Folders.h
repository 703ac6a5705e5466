#pragma once

#include <filesystem>
#include <string>

namespace Host::Folders {

/// Where this user's files for an application belong. It is made if need be.
std::filesystem::path UserData(const std::string& application);

/// A folder that ships with the program: beside it in a build, under share/ once installed.
std::filesystem::path Shipped(const std::string& application, const std::string& name);

} // namespace Host::Folders
