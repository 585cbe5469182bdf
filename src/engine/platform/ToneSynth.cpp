/*
 * Synthesises a sound from a hash of its name, so the same name, flag and rate give the same
 * samples on each call. Render picks notes, length and timbre from shifts and remainders of the
 * hash, sums decaying tones in a float buffer and converts to 16 bits last. Nothing is kept
 * between calls.
 */
#include "engine/platform/ToneSynth.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>

namespace Engine {
namespace {

std::uint32_t Hash(const std::string& text) {
    std::uint32_t h = 2166136261u;
    // FNV-1a: the product wraps modulo 2^32 by design, and unsigned char keeps the result the same
    // where plain char is signed.
    for (unsigned char ch : text) h = (h ^ ch) * 16777619u;
    return h;
}

// A major pentatonic scale: any choice of its notes sounds pleasant together.
float Note(int step) {
    static constexpr int scale[] = {0, 2, 4, 7, 9};
    // Step 7 is octave 1, degree 2: 12 + 4 = 16 semitones above 261.63 Hz, about 659 Hz. The step
    // must not be negative, or the degree would index before the table.
    const int octave = step / 5, degree = step % 5;
    return 261.63f * std::pow(2.0f, static_cast<float>(octave * 12 + scale[degree]) / 12.0f);
}

void AddTone(std::vector<float>& out, int rate, float start, float length, float frequency, float brightness,
             float volume) {
    const int begin = static_cast<int>(start * static_cast<float>(rate));
    const int count = static_cast<int>(length * static_cast<float>(rate));
    // Adds to what is already there, so notes may overlap; a tone running past the buffer is cut
    // at its end.
    for (int i = 0; i < count && begin + i < static_cast<int>(out.size()); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rate);
        const float attack = std::min(1.0f, t / 0.008f);
        // Falls to exp(-6), about 0.25%, by the end of the tone whatever its length, so stopping
        // there makes no audible click.
        const float decay = std::exp(-t * 6.0f / length);
        const float phase = 2 * std::numbers::pi_v<float> * frequency * t;
        const float wave = std::sin(phase) + brightness * 0.5f * std::sin(2 * phase) + brightness * 0.25f * std::sin(3 * phase);
        out[static_cast<size_t>(begin + i)] += wave * attack * decay * volume;
    }
}

}  // namespace

bool ToneSynth::LooksLikeMusic(const std::string& name) {
    std::string lower;
    for (char c : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower.find("music") != std::string::npos || lower.find("bgm") != std::string::npos;
}

std::vector<std::int16_t> ToneSynth::Render(const std::string& name, bool music, int rate) {
    const std::uint32_t h = Hash(name);
    std::vector<float> mix;
    if (music || LooksLikeMusic(name)) {
        // Eight soft notes of an arpeggio over two seconds, looping cleanly.
        mix.assign(static_cast<size_t>(rate) * 2, 0);
        const int root = static_cast<int>(h % 5);
        for (int i = 0; i < 8; ++i) {
            const int step = root + static_cast<int>((h >> (i * 3)) % 7);
            AddTone(mix, rate, static_cast<float>(i) * 0.25f, 0.6f, Note(step), 0.2f, 0.18f);
        }
    } else {
        const float length = 0.1f + static_cast<float>(h % 7) * 0.04f;
        const int step = 3 + static_cast<int>((h >> 4) % 12);
        const float brightness = static_cast<float>((h >> 9) % 5) / 4.0f;
        mix.assign(static_cast<size_t>(static_cast<float>(rate) * (length + 0.12f)), 0);
        AddTone(mix, rate, 0, length, Note(step), brightness, 0.35f);
        // Some names chirp a second, higher note.
        if ((h >> 13) % 2 == 1) AddTone(mix, rate, length * 0.5f, length, Note(step + 2), brightness, 0.25f);
    }
    std::vector<std::int16_t> out(mix.size());
    for (size_t i = 0; i < mix.size(); ++i) {
        // Clamping comes first because overlapping tones can sum past 1, and converting an
        // out-of-range float to an integer is undefined.
        out[i] = static_cast<std::int16_t>(std::clamp(mix[i], -1.0f, 1.0f) * 32000.0f);
    }
    return out;
}

}  // namespace Engine
