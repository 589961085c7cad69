/*
 * Composes the game's sound effects and two looping tunes from sine partials and filtered noise.
 * The clip functions create a Score of fixed length, place notes and noise in it at times given in
 * seconds, and end with Finish, which sets the loudness and moves the samples out. Play and Noise
 * render into one scratch buffer, then Mix adds it to the clip. Noise and Coins draw from the same
 * number sequence, which starts from a fixed seed in each Score: a clip comes out the same on
 * every run, but inserting or reordering such calls alters the random details after them.
 */
#include "audio/ClipSynth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <numbers>
#include <span>
#include <vector>

namespace harbour::audio {
namespace {

constexpr double kRate = AudioClip::kSampleRate;

// Sine by table lookup; the phase is a 32-bit fraction of a turn.
class SineTable {
public:
    SineTable() {
        for (std::size_t i = 0; i < kSize; ++i)
            values_[i] =
                static_cast<float>(std::sin(2.0 * std::numbers::pi * static_cast<double>(i) / kSize));
    }
    // The top 12 bits pick one of 4096 entries, without interpolation: a quarter turn, 0x40000000,
    // becomes index 1024, where the sine is 1. Overflow of the phase is harmless, since 2^32 is
    // one whole turn.
    float operator()(std::uint32_t phase) const { return values_[phase >> (32 - kBits)]; }

    // Built on first use and then shared by all scores.
    static const SineTable& Shared() {
        static const SineTable table;
        return table;
    }

private:
    static constexpr int kBits = 12;
    static constexpr std::size_t kSize = std::size_t{1} << kBits;
    std::array<float, kSize> values_{};
};

// Rounds to the nearest sample and turns negative times into 0: 0.05 s is 2400 samples.
std::size_t Samples(double seconds) {
    return static_cast<std::size_t>(std::max(0.0, seconds) * kRate + 0.5);
}

// Equal temperament with note 69 at 440 Hz; 12 notes up doubles the frequency, so 81 is 880 Hz.
double Midi(int note) {
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

// One sine of an instrument: its frequency as a multiple of the note's, and its share of the
// note's level.
struct Partial {
    double ratio;
    float amp;
};

// The instruments below are filled in by position, so reordering these fields would silently give
// their numbers another meaning.
struct Instrument {
    std::vector<Partial> partials;
    // Seconds of linear rise.
    double attack = 0.003;
    // Time constant of the exponential fall; 0 holds the level.
    double decay = 0;
    // Partial i falls with decay / (1 + spread * i): higher partials die sooner.
    double spread = 0;
    // Seconds of linear fall after the note's length.
    double release = 0.05;
};

// Times are in seconds and `freq` is in Hz. Notes too are written by position, usually without the
// two bend fields, whose defaults mean a steady pitch.
struct Note {
    double at;
    double length;
    double freq;
    float amp;
    // The pitch starts at freq * bend and slides to freq over bendTime seconds.
    double bend = 1;
    double bendTime = 0;
};

// A sound being composed. A looping one wraps the tails of its last notes around to its
// start, so that it repeats without a seam.
class Score {
public:
    Score(double seconds, bool loop) : samples_(Samples(seconds)), loop_(loop) {}

    void Play(const Instrument& instrument, const Note& note) {
        // The release comes on top of the note's length, so a note sounds longer than `length`
        // says.
        const std::size_t held = Samples(note.length);
        const std::size_t count = held + Samples(instrument.release);
        const std::size_t bendCount = std::min(count, Samples(note.bendTime));
        // Starts from zero because the partials are added one after another.
        tone_.assign(count, 0.0f);
        for (std::size_t k = 0; k < instrument.partials.size(); ++k) {
            const Partial& partial = instrument.partials[k];
            const double freq = note.freq * partial.ratio;
            // Leaves out partials from 21600 Hz up, measured at the highest pitch of the slide.
            // Near and above half the sample rate they would fold back as false lower tones.
            if (freq * std::max(1.0, note.bend) >= kRate * 0.45) continue;
            // The factor per sample that brings the level to 1/e after the partial's time
            // constant. For kBell that is 0.32 s for the first partial and 0.32 / 1.8 = 0.18 s for
            // the second.
            const float fall = instrument.decay > 0
                                   ? static_cast<float>(std::exp(-(1.0 + instrument.spread * k) /
                                                                 (instrument.decay * kRate)))
                                   : 1.0f;
            float level = note.amp * partial.amp;
            std::uint32_t phase = 0;
            std::size_t n = 0;
            // The slide to the note's pitch.
            constexpr double kTurn = 4294967296.0 / kRate;
            double bentStep = freq * note.bend * kTurn;
            // Multiplying by this bendCount times turns the starting pitch into the note's own. A
            // 55 Hz note with bend 2.5 over 0.08 s slides from 137.5 to 55 Hz in 3840 equal
            // ratios, which is why bend must be above 0.
            const double glide = bendCount > 0 ? std::pow(1.0 / note.bend, 1.0 / bendCount) : 1.0;
            for (; n < bendCount; ++n) {
                tone_[n] += level * sine_(phase);
                phase += static_cast<std::uint32_t>(bentStep);
                bentStep *= glide;
                level *= fall;
            }
            // The pitch held, kLanes samples at a time so that no sample waits for the last.
            const auto step = static_cast<std::uint32_t>(freq * kTurn);
            // Lane i holds the level of the i-th sample of a block, carried on from where the
            // slide stopped. As the lanes do not depend on each other, the compiler can work on
            // them together.
            std::array<float, kLanes> levels{};
            for (float& laneLevel : levels) {
                laneLevel = level;
                level *= fall;
            }
            // Each lane jumps 8 samples per block, so it falls by the eighth power of the factor.
            const float laneFall = static_cast<float>(std::pow(fall, kLanes));
            for (; n + kLanes <= count; n += kLanes) {
                for (std::size_t lane = 0; lane < kLanes; ++lane) {
                    tone_[n + lane] += levels[lane] * sine_(phase + static_cast<std::uint32_t>(lane) * step);
                    levels[lane] *= laneFall;
                }
                phase += static_cast<std::uint32_t>(kLanes) * step;
            }
            // At most 7 samples are left. The lanes have already moved on to the next block, so
            // their levels fit without a jump.
            for (std::size_t lane = 0; n < count; ++n, ++lane) {
                tone_[n] += levels[lane] * sine_(phase);
                phase += step;
            }
        }
        // At least one sample of rise, which makes the first sample 0 and avoids a click and a
        // division by zero. A very short note is limited to its own length.
        const std::size_t rise = std::min(count, std::max<std::size_t>(1, Samples(instrument.attack)));
        for (std::size_t n = 0; n < rise; ++n) tone_[n] *= static_cast<float>(n) / static_cast<float>(rise);
        // With no release this is 0, but then held equals count and the loop that divides by it
        // does not run.
        const auto fallCount = static_cast<float>(count - held);
        for (std::size_t n = held; n < count; ++n)
            tone_[n] *= 1.0f - static_cast<float>(n - held) / fallCount;
        Mix(Samples(note.at), tone_);
    }

    // Noise with an exponential fall and a linear taper to silence; `tone` is the one-pole
    // low-pass coefficient (1 bright, near 0 dark).
    void Noise(double at, double seconds, float amp, double decay, float tone) {
        // Old contents may stay in the buffer, because the loop below overwrites each sample.
        tone_.resize(Samples(seconds));
        // `decay` is in seconds and must be above 0; unlike in Play, 0 does not mean a held level.
        const float fall = static_cast<float>(std::exp(-1.0 / (decay * kRate)));
        float level = amp;
        float filtered = 0;
        for (std::size_t n = 0; n < tone_.size(); ++n) {
            const float white = static_cast<float>(2 * Uniform() - 1);
            // Moves part of the way to the new random value: 1 passes the noise unchanged, 0.08
            // follows slowly and leaves a dull rumble.
            filtered += tone * (white - filtered);
            const float taper = 1.0f - static_cast<float>(n) / static_cast<float>(tone_.size());
            tone_[n] = level * taper * filtered;
            level *= fall;
        }
        Mix(Samples(at), tone_);
    }

    // A number in [0, 1) from the score's own sequence, for scattered details.
    double Uniform() {
        seed_ = seed_ * 1664525u + 1013904223u;
        // Drops the low 8 bits, which are the least random in this kind of generator, and divides
        // the other 24 by 2^24, so 1 is not reached.
        return static_cast<double>(seed_ >> 8) / 16777216.0;
    }

    // The clip scaled so that its loudest sample is `peak`.
    AudioClip Finish(float peak) {
        // Silence has no peak to scale by and stays silent. The samples are moved out at the end,
        // so Finish must be the last call on a score.
        float loudest = 0;
        for (float sample : samples_) loudest = std::max(loudest, std::abs(sample));
        const float scale = loudest > 0 ? peak / loudest : 0.0f;
        for (float& sample : samples_) sample *= scale;
        return AudioClip{std::move(samples_)};
    }

private:
    // Adds `sound` from sample `start` on: cut at the end, or wrapped around in a loop.
    void Mix(std::size_t start, std::span<const float> sound) {
        const std::size_t size = samples_.size();
        // A looping score must have at least one sample, or this remainder divides by zero.
        std::size_t at = loop_ ? start % size : start;
        while (!sound.empty() && at < size) {
            const std::size_t part = std::min(sound.size(), size - at);
            for (std::size_t n = 0; n < part; ++n) samples_[at + n] += sound[n];
            sound = sound.subspan(part);
            // In a loop of 1000 samples, a sound of 300 starting at 900 puts 100 at the end and
            // 200 at the start. Without a loop, `at` becomes `size`, which ends the loop and drops
            // the rest.
            at = loop_ ? 0 : size;
        }
    }

    static constexpr std::size_t kLanes = 8;
    const SineTable& sine_ = SineTable::Shared();
    std::vector<float> samples_;
    // The note being played, before its envelope.
    std::vector<float> tone_;
    bool loop_;
    std::uint32_t seed_ = 0x2545F491u;
};

// Partials that are not whole multiples of the note, here 2.76 and 5.4, give a metallic ring; the
// tonal instruments below use whole multiples.
const Instrument kBell{{{1, 1}, {2, 0.45f}, {2.76, 0.3f}, {5.4, 0.1f}}, 0.002, 0.32, 0.8, 0.06};
const Instrument kCoin{{{1, 1}, {2.7, 0.3f}}, 0.001, 0.05, 1, 0.02};
const Instrument kChime{{{1, 1}, {2, 0.3f}, {3, 0.1f}}, 0.003, 0.3, 0.7, 0.08};
const Instrument kGlass{{{1, 1}, {3, 0.25f}, {4.2, 0.1f}}, 0.002, 0.22, 1, 0.05};
const Instrument kWood{{{1, 1}, {2.6, 0.4f}, {4.1, 0.2f}}, 0.001, 0.035, 1, 0.02};
const Instrument kDrum{{{1, 1}, {1.5, 0.3f}, {2.3, 0.15f}}, 0.002, 0.16, 1, 0.05};
// The decay of 0 holds the level like a blown pipe, so only the slow rise and the long release
// shape the note.
const Instrument kWhistle{{{1, 1}, {2, 0.35f}, {3, 0.15f}, {4, 0.06f}}, 0.05, 0, 0, 0.25};
const Instrument kPad{{{1, 1}, {2, 0.2f}, {3, 0.08f}}, 0.04, 1.0, 0.6, 0.4};
const Instrument kTick{{{1, 1}, {2.3, 0.3f}}, 0.0005, 0.008, 1, 0.01};
const Instrument kLead{{{1, 1}, {2, 0.25f}, {3, 0.1f}}, 0.04, 1.5, 0.5, 0.12};
const Instrument kKeys{{{1, 1}, {2, 0.4f}, {3, 0.15f}}, 0.004, 0.3, 1, 0.1};
const Instrument kBass{{{1, 1}, {2, 0.3f}}, 0.01, 0.9, 0.5, 0.08};

// One-shots peak at this level; music sits lower, under them.
constexpr float kEffectPeak = 0.6f;
constexpr float kMusicPeak = 0.3f;

// A few coin clinks scattered over [from, to).
void Coins(Score& score, int count, double from, double to, float amp) {
    for (int i = 0; i < count; ++i) {
        // Even spacing plus up to 0.02 s of scatter: 3 coins from 0.11 to 0.56 start near 0.11,
        // 0.26 and 0.41. The time is drawn before the pitch, two numbers a coin.
        const double at = from + (to - from) * i / count + 0.02 * score.Uniform();
        score.Play(kCoin, {at, 0.04, 3000 + 1800 * score.Uniform(), amp});
    }
}

// A drawer's rattle, then a bell chord and coins: the register rings up.
AudioClip CashRegister(std::initializer_list<double> bell, double bellAt, int coins, double seconds) {
    Score score(seconds, false);
    score.Noise(0, 0.09, 0.5f, 0.03, 0.35f);
    score.Play(kWood, {0, 0.02, 900, 0.4f});
    float amp = 0.8f;
    for (double freq : bell) {
        // The length leaves 0.1 s at the end, enough for kBell's release of 0.06 s, so the ring is
        // not cut off. Later bells are softer: 0.8, 0.56, 0.392.
        score.Play(kBell, {bellAt, seconds - bellAt - 0.1, freq, amp});
        amp *= 0.7f;
    }
    Coins(score, coins, bellAt + 0.05, seconds * 0.7, 0.25f);
    return score.Finish(kEffectPeak);
}

AudioClip Train() {
    Score score(1.6, false);
    for (double freq : {587.3, 698.5, 880.0}) {
        // The bend below 1 starts each pitch 6% low and lets it rise. The first blast's release
        // lasts until 0.47 s and so overlaps the second, which starts at 0.34 s.
        score.Play(kWhistle, {0, 0.22, freq, 0.4f, 0.94, 0.06});
        score.Play(kWhistle, {0.34, 0.95, freq, 0.4f, 0.94, 0.12});
    }
    score.Noise(0, 0.3, 0.1f, 0.2, 0.5f);
    score.Noise(0.34, 1.25, 0.1f, 0.8, 0.5f);
    return score.Finish(kEffectPeak);
}

AudioClip Gold() {
    Score score(0.9, false);
    const int notes[] = {84, 88, 91, 96, 100};
    // Each note starts 0.06 s later and is 0.06 s shorter, so all five are released together at
    // 0.5 s.
    for (int i = 0; i < 5; ++i) score.Play(kGlass, {0.06 * i, 0.5 - 0.06 * i, Midi(notes[i]), 0.5f});
    return score.Finish(kEffectPeak);
}

AudioClip Build() {
    Score score(0.7, false);
    score.Play(kWood, {0, 0.03, 180, 0.5f});
    // The fast drop from 137.5 to 55 Hz makes the thud; the second hit at 0.22 s is a weaker one,
    // from 140 to 70 Hz.
    score.Play(kDrum, {0, 0.4, 55, 1.0f, 2.5, 0.08});
    score.Noise(0, 0.25, 0.8f, 0.06, 0.08f);
    score.Play(kDrum, {0.22, 0.3, 70, 0.5f, 2.0, 0.06});
    score.Noise(0.22, 0.15, 0.4f, 0.04, 0.08f);
    return score.Finish(kEffectPeak);
}

AudioClip Evolution() {
    Score score(1.6, false);
    const int rising[] = {72, 76, 79, 84, 88, 91};
    for (int i = 0; i < 6; ++i) score.Play(kKeys, {0.07 * i, 0.12, Midi(rising[i]), 0.45f});
    // The chord enters after the last rising note, which starts at 0.35 s, and with its release
    // ends at 1.45 s, inside the clip.
    for (int note : {84, 88, 91}) score.Play(kPad, {0.45, 0.6, Midi(note), 0.35f});
    Coins(score, 8, 0.45, 1.2, 0.12f);
    return score.Finish(kEffectPeak);
}

AudioClip Upgrade() {
    Score score(0.7, false);
    score.Play(kChime, {0, 0.4, Midi(79), 0.6f});
    score.Play(kChime, {0.12, 0.4, Midi(84), 0.7f});
    return score.Finish(kEffectPeak);
}

AudioClip Click() {
    Score score(0.06, false);
    score.Play(kTick, {0, 0.03, 2200, 1.0f});
    score.Noise(0, 0.01, 0.3f, 0.004, 1.0f);
    return score.Finish(0.5f);
}

AudioClip Close() {
    Score score(0.09, false);
    // The slide takes the whole length of the note, so the pitch falls from 1260 to 700 Hz all the
    // way.
    score.Play(kTick, {0, 0.05, 700, 1.0f, 1.8, 0.05});
    return score.Finish(0.45f);
}

AudioClip Extension() {
    Score score(1.1, false);
    for (double at : {0.0, 0.14, 0.28}) {
        score.Play(kWood, {at, 0.03, 320, 0.7f});
        score.Noise(at, 0.03, 0.3f, 0.01, 0.4f);
    }
    // The two chimes follow the third knock; the second ends with its release at 1.07 s of 1.1.
    score.Play(kChime, {0.42, 0.45, Midi(84), 0.6f});
    score.Play(kChime, {0.54, 0.45, Midi(91), 0.6f});
    return score.Finish(kEffectPeak);
}

struct Step {
    int note;
    double beats;
};

// `transpose` shifts melody, chords and bass together, in semitones.
struct Tune {
    double bpm;
    int transpose;
    // One bar of four beats per chord; two rounds of the four chords.
    std::vector<std::vector<Step>> melody;
    bool bouncy;
};

// Eight bars over I - vi - IV - V twice: bass, eighth-note keys and a lead; the bouncy tune
// adds an octave-jumping bass and off-beat hats.
AudioClip Music(const Tune& tune) {
    // Note numbers of the chords, lowest first. kArpeggio holds positions in a chord, so the first
    // bar's keys play 60, 67, 64, 67, 72, 67, 64, 67 before transposing.
    static const int kChords[4][4] = {{60, 64, 67, 72}, {57, 60, 64, 69}, {53, 57, 60, 65}, {55, 59, 62, 67}};
    static const int kArpeggio[8] = {0, 2, 1, 2, 3, 2, 1, 2};
    const double beat = 60.0 / tune.bpm;
    const std::size_t bars = tune.melody.size();
    // The length is a whole number of bars, so the repeat falls on the beat, and tails from the
    // last bar sound over the first.
    Score score(beat * 4 * static_cast<double>(bars), true);
    for (std::size_t bar = 0; bar < bars; ++bar) {
        const int* chord = kChords[bar % 4];
        const double barAt = beat * 4 * static_cast<double>(bar);
        for (int eighth = 0; eighth < 8; ++eighth) {
            const double at = barAt + beat * 0.5 * eighth;
            score.Play(kKeys, {at, beat * 0.5, Midi(chord[kArpeggio[eighth]] + tune.transpose), 0.18f});
            if (tune.bouncy) {
                // Two octaves below the chord's lowest note on the beat and one octave below off
                // it: 36, then 48 for the first chord.
                const int octave = eighth % 2 == 0 ? -24 : -12;
                score.Play(kBass, {at, beat * 0.4, Midi(chord[0] + octave + tune.transpose), 0.35f});
                if (eighth % 2 == 1) score.Noise(at, 0.05, 0.12f, 0.015, 1.0f);
            } else if (eighth % 4 == 0) {
                // Played on the first and third beats and held for almost two, so the bass is
                // nearly continuous.
                score.Play(kBass, {at, beat * 1.9, Midi(chord[0] - 24 + tune.transpose), 0.4f});
            }
        }
        double at = barAt;
        // The steps follow one another, so the beats of a bar should add up to 4, as they do in
        // both tunes. Nothing checks it: a longer bar would run into the next one, a shorter one
        // would end in a rest.
        for (const Step& step : tune.melody[bar]) {
            // Holding 92% of the step separates repeated notes. One beat at 90 bpm is held for
            // 0.613 of its 0.667 s, and the release fades over the join.
            score.Play(kLead, {at, beat * step.beats * 0.92, Midi(step.note + tune.transpose), 0.35f});
            at += beat * step.beats;
        }
    }
    return score.Finish(kMusicPeak);
}

// Eight bars at 90 bpm are 32 beats, a loop of about 21.3 s. The last bar lies on the fifth chord,
// which leads back to the first.
AudioClip CalmMusic() {
    return Music({90,
                  0,
                  {{{76, 1.5}, {74, 0.5}, {72, 1}, {67, 1}},
                   {{69, 1.5}, {72, 0.5}, {76, 2}},
                   {{77, 1}, {76, 1}, {74, 1}, {72, 1}},
                   {{74, 3}, {67, 1}},
                   {{76, 1.5}, {74, 0.5}, {72, 1}, {67, 1}},
                   {{69, 1.5}, {72, 0.5}, {81, 2}},
                   {{79, 1}, {77, 1}, {76, 1}, {74, 1}},
                   {{74, 2}, {71, 1}, {67, 1}}},
                  false});
}

// At 144 bpm the same eight bars last about 13.3 s. The -5 lowers everything, so a written 72
// sounds as 67.
AudioClip QuickMusic() {
    return Music({144,
                  -5,
                  {{{72, 0.5}, {76, 0.5}, {79, 0.5}, {76, 0.5}, {72, 0.5}, {76, 0.5}, {79, 1}},
                   {{81, 0.5}, {79, 0.5}, {76, 0.5}, {72, 0.5}, {69, 1}, {72, 1}},
                   {{77, 0.5}, {76, 0.5}, {74, 0.5}, {72, 0.5}, {74, 0.5}, {76, 0.5}, {77, 1}},
                   {{79, 1.5}, {77, 0.5}, {76, 0.5}, {74, 0.5}, {71, 1}},
                   {{72, 0.5}, {76, 0.5}, {79, 0.5}, {76, 0.5}, {72, 0.5}, {76, 0.5}, {79, 1}},
                   {{81, 0.5}, {84, 0.5}, {81, 0.5}, {79, 0.5}, {76, 1}, {79, 1}},
                   {{77, 0.5}, {81, 0.5}, {84, 0.5}, {81, 0.5}, {79, 0.5}, {77, 0.5}, {76, 0.5}, {74, 0.5}},
                   {{74, 1}, {79, 1}, {71, 1}, {74, 1}}},
                  true});
}

}  // namespace

// Renders every clip in full before returning, so the cost is paid here and not during playback.
// The names are the keys that Find looks up, so renaming one breaks the sources that ask for it.
// The order of the calls does not matter, as each clip has its own Score and seed.
ClipLibrary SynthesizeClips() {
    ClipLibrary clips;
    clips.Add("cashregister1", CashRegister({2093.0, 2637.0}, 0.06, 3, 0.8));
    clips.Add("cashregister2", CashRegister({1760.0, 2217.5}, 0.05, 4, 0.8));
    clips.Add("cashregister3", CashRegister({2349.3, 2793.8}, 0.08, 5, 0.9));
    clips.Add("cashregister4", CashRegister({2093.0, 2637.0, 3136.0}, 0.06, 12, 1.4));
    clips.Add("train", Train());
    clips.Add("gold", Gold());
    clips.Add("build", Build());
    clips.Add("evolution", Evolution());
    clips.Add("upgrade", Upgrade());
    clips.Add("click", Click());
    clips.Add("close", Close());
    clips.Add("extension", Extension());
    clips.Add("bgm", CalmMusic());
    clips.Add("bgm1", QuickMusic());
    return clips;
}

}  // namespace harbour::audio
