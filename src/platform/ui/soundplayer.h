#pragma once

#include <QByteArray>

#include <memory>

// Plays a WAVE file held in memory without waiting; a new sound stops the one playing.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void play(const QByteArray &wave) = 0;
};

class QAudioOutput;
class QBuffer;
class QMediaPlayer;

class MediaSoundPlayer final : public SoundPlayer {
public:
    MediaSoundPlayer();
    ~MediaSoundPlayer() override;
    void play(const QByteArray &wave) override;

private:
    std::unique_ptr<QMediaPlayer> m_player;
    std::unique_ptr<QAudioOutput> m_output;
    // The data of the sound playing lives as long as it plays.
    std::unique_ptr<QBuffer> m_sound;
};
