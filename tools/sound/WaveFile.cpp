/*
 * Builds a whole PCM wave file in one byte string, header first and then the samples interleaved
 * by channel, and writes it in a single step. The sizes in the header are computed from the clip
 * beforehand, so they must match what the sample loop appends.
 */
#include "sound/WaveFile.h"

#include <cstdint>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <string>

namespace Sound {
namespace {

constexpr std::size_t BytesPerSample = 2;
constexpr std::size_t BitsPerByte = 8;
// Counts "WAVE" (4), the format chunk (8 + 16) and the data chunk's header (8).
constexpr std::size_t HeaderBytesAfterSize = 36;
constexpr std::size_t FormatBytes = 16;
constexpr std::size_t PcmFormat = 1;

void AppendLittleEndian(std::string& bytes, std::size_t value, std::size_t width) {
    for (std::size_t i = 0; i < width; ++i) {
        // The cast keeps the lowest byte of each shift, so 400 in two bytes becomes 0x90, 0x01.
        bytes.push_back(static_cast<char>(value >> (i * BitsPerByte)));
    }
}

} // namespace

void WriteWaveFile(const std::filesystem::path& file, const Clip& clip) {
    // The first channel sets the length, so there must be one, and the others must be at least as
    // long.
    const std::size_t frames = clip.front().size();
    const std::size_t frameBytes = clip.size() * BytesPerSample;
    std::string bytes = "RIFF";
    AppendLittleEndian(bytes, HeaderBytesAfterSize + frames * frameBytes, 4);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, FormatBytes, 4);
    AppendLittleEndian(bytes, PcmFormat, 2);
    AppendLittleEndian(bytes, clip.size(), 2);
    AppendLittleEndian(bytes, SampleRate, 4);
    AppendLittleEndian(bytes, SampleRate * frameBytes, 4);
    AppendLittleEndian(bytes, frameBytes, 2);
    AppendLittleEndian(bytes, BytesPerSample * BitsPerByte, 2);
    bytes += "data";
    AppendLittleEndian(bytes, frames * frameBytes, 4);
    for (std::size_t i = 0; i < frames; ++i) {
        for (const Signal& channel : clip) {
            // Samples are expected within -1 to 1, which maps to -32767 to 32767; the 16-bit cast
            // below wraps anything beyond instead of limiting it.
            const long sample = std::lround(channel[i] * std::numeric_limits<std::int16_t>::max());
            AppendLittleEndian(bytes, static_cast<std::uint16_t>(sample), BytesPerSample);
        }
    }

    // Making the path absolute gives even a bare file name a parent folder.
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    std::ofstream stream(file, std::ios::binary);
    // Flushing first lets a failed write show up in this test.
    if (!(stream << bytes << std::flush)) {
        throw std::runtime_error(file.string() + ": cannot be written");
    }
}

} // namespace Sound
