#pragma once
// Voices: the short voiced interjection the dialogue plays when a speaker's line comes up, one
// file for each speaker and expression the scripts use ("voicesulanlan1.wav", "voicedamiao2.wav",
// "voice路人.wav"), named by the speaker rules of the common library. Each speaker has a voice
// of their own (espeak-ng's Mandarin voice with a variant, pitch, range and speed: the heroine
// bright, the cat high and cheeky, the sister warm, 江川南 and 少年 lower, the designer crisp),
// and each expression its own interjection ("嗯！", "嘿嘿", "哇！", "哼。", "呜……", ...).
// Speakers who come on without an expression call out "诶，你好！", unless their style has a
// call of its own (the two grandmothers greet the heroine each in her own way).
// The interjections are written in tone-numbered pinyin because the synthesiser's Mandarin
// dictionary lacks most interjection characters and would spell them out.
// espeak-ng keeps global state: speak() must only ever be called from one thread at a time, and
// each line's breath noise comes from the C library's rand(), which speak() seeds for the line:
// nothing else may draw from rand() while a line is spoken. The lines carry the synthesiser's
// filter state from one to the next, so they are spoken in the manifest's order.
#include "content/gen/audio/Pcm.h"
#include "content/gen/common/Manifest.h"

#include <string>
#include <vector>

namespace content {

struct VoiceRequest {
    std::string file;       // "voicedamiao2.wav"
    std::string id;         // "damiao"
    std::string expression; // "2", or ""
};

struct VoiceStyle {
    const char* variant; // espeak-ng voice variant: "f2", "m3", ...
    int pitch;           // 0 .. 100
    int range;           // 0 .. 100, how much the pitch moves
    int rate;            // words a minute
    double shift;        // resampling after synthesis, > 1 raises (the cat's squeak)
    const char* callOut = nullptr; // what a line without an expression says, when not the usual
};

// Every voice file the scripts ask for, each once, in the order the scripts first need them.
std::vector<VoiceRequest> voicesNeeded(const Manifest& manifest);

VoiceStyle voiceStyleFor(const std::string& id);
std::string interjectionFor(const std::string& id, const std::string& expression); // pinyin

// Speaks the request's interjection: trimmed, soft-edged, normalised, at 22050 Hz.
// Throws std::runtime_error when the synthesiser cannot start or says nothing.
Pcm speak(const VoiceRequest& request);

} // namespace content
