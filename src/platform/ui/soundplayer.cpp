/*
 * Plays sounds through a single effect object that is reused between calls.
 */
#include "soundplayer.h"

#include <QSoundEffect>

EffectSoundPlayer::EffectSoundPlayer() = default;

// Defined here because deleting the unique_ptr's object needs the complete QSoundEffect type.
EffectSoundPlayer::~EffectSoundPlayer() = default;

void EffectSoundPlayer::play(const QUrl &waveResource)
{
    if (!m_effect)
        m_effect = std::make_unique<QSoundEffect>();
    m_effect->stop();
    // An unchanged source is not set again.
    if (m_effect->source() != waveResource)
        m_effect->setSource(waveResource);
    m_effect->play();
}
