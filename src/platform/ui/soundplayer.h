#pragma once

#include <QUrl>

#include <memory>

// Plays a WAVE file compiled into the program without waiting; playing again restarts it.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void play(const QUrl &waveResource) = 0;
};

class QSoundEffect;

// Through Qt's sound effect, which needs no media backend (the GStreamer one crashes in its
// constructor where its plugins are missing); made on first use, so that a start-up without
// a sound never opens the audio device.
class EffectSoundPlayer final : public SoundPlayer {
public:
    EffectSoundPlayer();
    ~EffectSoundPlayer() override;
    void play(const QUrl &waveResource) override;

private:
    std::unique_ptr<QSoundEffect> m_effect;
};
