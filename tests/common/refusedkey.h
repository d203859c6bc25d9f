#pragma once

#include "engine/protectedtext.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

// A key file of its own that sealed one value and was then made readable by others: refused
// from then on, for reading and for protecting, as a key file with mode 644 is.
struct RefusedKey {
    explicit RefusedKey(const QString &plain)
        : sealed(protector.protect(plain))
    {
        EXPECT_TRUE(sealed.startsWith(QLatin1String("S1:")));
        EXPECT_EQ(::chmod(QFile::encodeName(protector.keyFilePath()).constData(), 0644), 0);
        EXPECT_EQ(protector.protect(plain), QString());
    }

    QTemporaryDir folder;
    ProtectedText protector{folder.filePath(QStringLiteral("secret.key"))};
    QString sealed;
};
