#include "soundplayer.h"

#include <QAudioOutput>
#include <QBuffer>
#include <QMediaPlayer>

MediaSoundPlayer::MediaSoundPlayer()
    : m_player(std::make_unique<QMediaPlayer>())
    , m_output(std::make_unique<QAudioOutput>())
{
    m_player->setAudioOutput(m_output.get());
}

MediaSoundPlayer::~MediaSoundPlayer()
{
    m_player->stop();
}

void MediaSoundPlayer::play(const QByteArray &wave)
{
    m_player->stop();
    auto sound = std::make_unique<QBuffer>();
    sound->setData(wave);
    sound->open(QIODevice::ReadOnly);
    m_player->setSourceDevice(sound.get());
    m_sound = std::move(sound);
    m_player->play();
}
