/*
 * Turns short text scores into timed notes and chords, and MIDI keys into frequencies. Text is cut
 * into tokens, each token is split at its colon into a name and a length, and the name is then
 * looked up as a pitch or chord. A running beat places each event where the one before it ended.
 * Bad text ends the process through Fail, so the parsers return no error value and their callers
 * get only complete results.
 */
#include "content/audio/synth/Notation.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace synth
{
namespace
{

constexpr int kChordRootOctaveBase = 48; // C3
constexpr float kPlainVelocity = 0.78f;
constexpr float kAccentVelocity = 1.0f;
// Upper limit for a cut's length; ParseMelody shortens it further for very short notes.
constexpr double kCutBeats = 0.06;
constexpr int kCutInterval = 2; // semitones above the note

struct Quality
{
    // What follows the root letter and its accidental; a major chord has an empty suffix.
    std::string_view suffix;
    // Semitones above the root in rising order, which is what keeps Chord::tones lowest first.
    std::vector<int> intervals;
};

const std::vector<Quality>& Qualities()
{
    static const std::vector<Quality> qualities = {
        {"", {0, 4, 7}},       {"m", {0, 3, 7}},        {"7", {0, 4, 7, 10}},
        {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}}, {"sus2", {0, 2, 7}},
        {"sus4", {0, 5, 7}},   {"dim", {0, 3, 6}},      {"5", {0, 7, 12}},
    };
    return qualities;
}

[[noreturn]] void Fail(std::string_view what, std::string_view text)
{
    // A string_view need not end in a zero byte, so the sizes are passed as precisions.
    std::fprintf(stderr, "music notation: bad %.*s '%.*s'\n", static_cast<int>(what.size()),
                 what.data(), static_cast<int>(text.size()), text.data());
    std::exit(1);
}

// Splits text into whitespace-separated tokens.
std::vector<std::string_view> Tokens(std::string_view text)
{
    std::vector<std::string_view> tokens;
    std::size_t at = 0;
    while (at < text.size())
    {
        const std::size_t start = text.find_first_not_of(" \t\n", at);
        if (start == std::string_view::npos)
        {
            break;
        }
        // The last token may have no whitespace after it; find_first_of then gives npos, which the
        // minimum turns into the end of the text. The tokens are views, so the text must outlive
        // them.
        const std::size_t end = std::min(text.find_first_of(" \t\n", start), text.size());
        tokens.push_back(text.substr(start, end - start));
        at = end;
    }
    return tokens;
}

// Semitones above C of a letter with an optional sharp or flat (Cb is -1, B# is 12);
// advances past it.
int PitchClass(std::string_view text, std::size_t& at)
{
    static constexpr int kLetterClasses[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    if (at >= text.size() || text[at] < 'A' || text[at] > 'G')
    {
        Fail("pitch", text);
    }
    int pitch = kLetterClasses[text[at] - 'A'];
    ++at;
    if (at < text.size() && (text[at] == '#' || text[at] == 'b'))
    {
        pitch += text[at] == '#' ? 1 : -1;
        ++at;
    }
    return pitch;
}

// Splits NAME:BEATS into its two halves and reads the beats.
std::string_view SplitBeats(std::string_view token, double& beats)
{
    const std::size_t colon = token.find(':');
    if (colon == std::string_view::npos)
    {
        Fail("token (no ':')", token);
    }
    // Copied because strtod needs a terminated string. It must also stop exactly at the
    // terminator, so "1x" is rejected, as are zero and negative lengths.
    const std::string number(token.substr(colon + 1));
    char* end = nullptr;
    beats = std::strtod(number.c_str(), &end);
    if (number.empty() || *end != '\0' || beats <= 0.0)
    {
        Fail("length", token);
    }
    return token.substr(0, colon);
}

} // namespace

double MidiToFrequency(double midi)
{
    // Twelve keys double the frequency: key 81 gives 440 * 2^1 = 880 Hz. A fractional key gives a
    // pitch between two keys.
    return 440.0 * std::exp2((midi - 69.0) / 12.0);
}

int ParseNoteName(std::string_view name)
{
    std::size_t at = 0;
    const int pitch = PitchClass(name, at);
    // Exactly one octave digit must remain after the letter and accidental. "F#3" leaves "3" and
    // gives 12 * (3 + 1) + 6 = 54.
    if (at + 1 != name.size() || name[at] < '0' || name[at] > '8')
    {
        Fail("note", name);
    }
    // Flats and sharps belong to the written octave: Cb4 is B3, B#3 is C4.
    return 12 * (name[at] - '0' + 1) + pitch;
}

double NotationBeats(std::string_view text)
{
    double beats = 0.0;
    for (std::string_view token : Tokens(text))
    {
        double length = 0.0;
        if (token != "|")
        {
            // Only the length is checked here; a wrong note or chord name is caught when the text
            // is parsed.
            SplitBeats(token, length);
        }
        beats += length;
    }
    return beats;
}

std::vector<Note> ParseMelody(std::string_view text, double startBeat)
{
    std::vector<Note> notes;
    double beat = startBeat;
    for (std::string_view token : Tokens(text))
    {
        if (token == "|")
        {
            continue;
        }
        const bool accent = token.front() == '>';
        const bool cut = token.front() == '~';
        double length = 0.0;
        // One leading mark at most is removed, so a note cannot be both accented and cut.
        const std::string_view name = SplitBeats(accent || cut ? token.substr(1) : token, length);
        if (name == "r")
        {
            beat += length;
            continue;
        }
        const int midi = ParseNoteName(name);
        // The cut takes its time from the note, so the next one still starts on its beat. "~A4:1"
        // at beat 0 gives key 71 for 0.06 beats, then key 69 from 0.06 for 0.94. Halving the
        // length keeps some of a very short note.
        const double cutLength = cut ? std::min(kCutBeats, length * 0.5) : 0.0;
        if (cut)
        {
            notes.push_back({beat, cutLength, midi + kCutInterval, kPlainVelocity});
        }
        notes.push_back({beat + cutLength, length - cutLength, midi,
                         accent ? kAccentVelocity : kPlainVelocity});
        beat += length;
    }
    return notes;
}

std::vector<Chord> ParseChords(std::string_view text, double startBeat)
{
    std::vector<Chord> chords;
    double beat = startBeat;
    for (std::string_view token : Tokens(text))
    {
        if (token == "|")
        {
            continue;
        }
        double length = 0.0;
        const std::string_view symbol = SplitBeats(token, length);
        std::size_t at = 0;
        // "Dm" has pitch class 2, so its root is 48 + 2 = 50, and the suffix "m" gives tones 50,
        // 53 and 57. There is no rest here: "r" fails as a pitch.
        const int root = kChordRootOctaveBase + PitchClass(symbol, at);
        const std::string_view suffix = symbol.substr(at);
        const Quality* quality = nullptr;
        for (const Quality& candidate : Qualities())
        {
            // The whole suffix must match, so an unknown ending leaves the pointer null and is
            // reported below.
            quality = candidate.suffix == suffix ? &candidate : quality;
        }
        if (quality == nullptr)
        {
            Fail("chord", token);
        }
        Chord chord{beat, length, {}};
        for (int interval : quality->intervals)
        {
            chord.tones.push_back(root + interval);
        }
        chords.push_back(chord);
        beat += length;
    }
    return chords;
}

} // namespace synth
