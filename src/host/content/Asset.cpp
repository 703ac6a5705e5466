/*
 * Loads a text file whole and unconverted; one that cannot be opened gives empty text.
 */
#include "host/content/Asset.h"

#include <fstream>
#include <iterator>

namespace Host {

void TextAsset::LoadFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    _text.assign(std::istreambuf_iterator<char>(stream), {});
}

} // namespace Host
