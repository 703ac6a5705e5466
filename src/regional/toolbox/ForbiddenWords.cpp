#include "regional/toolbox/ForbiddenWords.h"

#include <sstream>

#include "host/Host.h"

namespace Orvo {
namespace {

constexpr std::string_view ResourcePath = "ForbiddenWords";
constexpr std::string_view CommentMark = "--";
constexpr std::string_view Separator = "、";
constexpr std::array<std::string_view, 8> Spaces{" ", "\t", "\n", "\r", "\v", "\f", "\u00A0", "\u3000"};

std::string Folded(std::string_view text) {
    std::string folded;
    while (!text.empty()) {
        const auto space = std::ranges::find_if(Spaces, [&](std::string_view each) { return text.starts_with(each); });
        if (space == Spaces.end()) {
            const char letter = text.front();
            folded += letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
        }
        text.remove_prefix(space == Spaces.end() ? 1 : space->size());
    }
    return folded;
}

} // namespace

void ForbiddenWords::Load() {
    auto& words = Host::PerRun<ForbiddenWords>()._words;
    const auto* resource = words.empty() ? Host::Resources::Load<Host::TextAsset>(ResourcePath) : nullptr;
    if (!resource) {
        return;
    }
    std::istringstream lines(resource->Text());
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(CommentMark)) {
            continue;
        }
        for (std::size_t begin = 0; begin < line.size();) {
            const std::size_t end = std::min(line.find(Separator, begin), line.size());
            words.insert(Folded(line.substr(begin, end - begin)));
            begin = end + Separator.size();
        }
    }
    words.erase("");
}

bool ForbiddenWords::isForbidden(std::string_view word) {
    Load();
    const std::string folded = Folded(word);
    return std::ranges::any_of(Host::PerRun<ForbiddenWords>()._words,
                               [&](const std::string& entry) { return folded.find(entry) != std::string::npos; });
}

std::string ForbiddenWords::CheckedName(std::string_view name, std::string_view nameWhileForbiden) {
    return std::string(isForbidden(name) ? nameWhileForbiden : name);
}

} // namespace Orvo
