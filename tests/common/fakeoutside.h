/*
 * Keeps the pages opened and the sounds played in call order, without reaching a browser or a
 * sound device.
 */
#pragma once

#include "platform/ui/soundplayer.h"
#include "platform/ui/webpages.h"

#include <QList>

class FakeWebPages final : public WebPages {
public:
    void open(const QUrl &page) override { opened.append(page); }
    QList<QUrl> opened;
};

class FakeSoundPlayer final : public SoundPlayer {
public:
    void play(const QUrl &waveResource) override { played.append(waveResource); }
    QList<QUrl> played;
};
