/*
 * Feeds mixed sound to an SDL device through its queue. Open starts the audio subsystem, then
 * opens and unpauses the device; the destructor undoes this in reverse order. FramesWanted
 * measures the queue and asks for what is missing up to the target, and Submit appends it, so the
 * queue's level rather than the frame time decides how much is mixed.
 */
#include "engine/audio/SdlAudioBackend.hpp"

#include <SDL.h>

#include <cmath>

namespace sr {
namespace {
constexpr size_t kBytesPerFrame = 2 * sizeof(float);
}

Result<std::unique_ptr<SdlAudioBackend>> SdlAudioBackend::Open(const SdlAudioSettings& settings) {
    // The driver hint is read when the audio subsystem starts; it is put back at once, so it
    // chooses for this opening only.
    if (!settings.driver.empty())
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, settings.driver.c_str(), SDL_HINT_OVERRIDE);
    int started = SDL_InitSubSystem(SDL_INIT_AUDIO);
    if (!settings.driver.empty()) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (started != 0) {
        return Error{std::string("no audio driver: ") + SDL_GetError()};
    }
    SDL_AudioSpec want{}, have{};
    want.freq = settings.sampleRate > 0 ? settings.sampleRate : 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = nullptr; // frames are queued with SDL_QueueAudio
    // Only the rate may differ from the request, so the samples stay stereo float and the rate is
    // read back from `have`.
    SDL_AudioDeviceID device =
        SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device == 0) {
        Error error{std::string("no sound device: ") + SDL_GetError()};
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return error;
    }
    std::unique_ptr<SdlAudioBackend> b(new SdlAudioBackend());
    b->device_ = device;
    b->rate_ = have.freq;
    // A latency of 0.08 s at 48000 Hz gives 3840 frames; anything under 0.01 s counts as 0.01.
    b->target_ = size_t(std::lround(std::max(settings.latency, 0.01) * have.freq));
    const char* driver = SDL_GetCurrentAudioDriver();
    b->driver_ = driver ? driver : "";
    // SDL opens devices paused, and the queue would not drain without this.
    SDL_PauseAudioDevice(device, 0);
    return b;
}

SdlAudioBackend::~SdlAudioBackend() {
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

size_t SdlAudioBackend::QueuedFrames() const {
    return SDL_GetQueuedAudioSize(device_) / kBytesPerFrame;
}

size_t SdlAudioBackend::FramesWanted(double) {
    size_t queued = QueuedFrames();
    // The sizes are unsigned, so subtracting a queue longer than the target would wrap to a huge
    // count.
    return queued >= target_ ? 0 : target_ - queued;
}

void SdlAudioBackend::Submit(std::span<const float> interleaved, size_t frames) {
    frames = std::min(frames, interleaved.size() / 2);
    if (frames > 0) SDL_QueueAudio(device_, interleaved.data(), Uint32(frames * kBytesPerFrame));
}

} // namespace sr
