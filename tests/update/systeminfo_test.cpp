/*
 * Checks how registry values become text and how that text decides which system information tool
 * is started. Registry, process start and prompts are fakes, so no tool runs and each call can be
 * counted. Both tests walk a table of cases, and the case name is printed when a check fails.
 */
#include "common/fakeprocessstart.h"
#include "common/fakeprompts.h"
#include "common/fakeregistry.h"
#include "update/systeminfo.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(GetKeyValue, ConvertsEachTypeOfValue)
{
    FakeRegistry registry;
    // The explicit length of 14 keeps the zero byte after the 13 characters; the expected text
    // shows that it is dropped.
    registry.set("K", "string", {Registry::Type::String, QByteArray("/usr/bin/tool\0", 14)});
    // The bytes are shown last to first: 02 01 00 00 loses its final zero, and 02 01 00 then reads
    // as &h000102.
    registry.set("K", "number", {Registry::Type::Number, QByteArray("\x02\x01\x00\x00", 4)});
    registry.set("K", "other", {Registry::Type::Other, "xyz"});
    registry.set("K", "huge", {Registry::Type::String, QByteArray(2000, 'a')});
    const struct {
        const char *name;
        bool answer;
        const char *text;
    } cases[] = {
        {"string", true, "/usr/bin/tool"},
        // The final zero byte goes first, whatever the type; every byte shows two digits.
        {"number", true, "&h000102"},
        {"other", true, "as passed"},
        {"huge", false, ""},
        {"missing", false, ""},
    };
    for (const auto &c : cases) {
        // A non-empty start value tells untouched from cleared: the type Other succeeds and leaves
        // it alone, while an oversized or missing value fails and empties it.
        QString value = "as passed";
        EXPECT_EQ(GetKeyValue(registry, Registry::Root::LocalMachine, "K", c.name, value), c.answer)
            << c.name;
        EXPECT_EQ(value, c.text) << c.name;
    }
}

TEST(StartSysInfo, StartsTheToolTheRegistryNamesOrSaysItIsUnavailable)
{
    QTemporaryDir folder;
    QDir(folder.path()).mkdir("with");
    QDir(folder.path()).mkdir("without");
    // Opening for writing creates an empty file, which is enough for the tool to be found; the
    // folder "without" stays empty.
    QFile(folder.filePath("with/MSINFO32.EXE")).open(QIODevice::WriteOnly);
    const QString path = folder.filePath("with/MSINFO32.EXE");
    const struct {
        const char *name;
        QString pathValue;
        QString folderValue;
        bool starts;
        // Empty when no start is expected. The first key's value is started as it stands, while
        // the second names a folder to which MSINFO32.EXE is added.
        QString started;
    } cases[] = {
        {"PATH only", "/opt/tools/sysinfo", "", true, "/opt/tools/sysinfo"},
        {"second key with the tool", "", folder.filePath("with"), true, path},
        {"second key without the tool", "", folder.filePath("without"), true, ""},
        {"neither", "", "", true, ""},
        {"start fails", "/opt/tools/sysinfo", "", false, "/opt/tools/sysinfo"},
    };
    for (const auto &c : cases) {
        FakeRegistry registry;
        // An empty column leaves the value out of the registry altogether, so the case tests a
        // missing value and not an empty one.
        if (!c.pathValue.isEmpty())
            registry.set(SysInfoPathKey, "PATH", {Registry::Type::String, c.pathValue.toUtf8()});
        if (!c.folderValue.isEmpty())
            registry.set(
                SysInfoFolderKey, "MSINFO", {Registry::Type::String, c.folderValue.toUtf8()});
        FakeProcessStart starts;
        starts.setResult(c.starts);
        FakePrompts prompts;
        StartSysInfo(registry, starts, prompts, "Unavailable");
        // This stops the test on a wrong count, so the index below cannot run past the end of the
        // list.
        ASSERT_EQ(starts.calls().size(), c.started.isEmpty() ? 0 : 1) << c.name;
        if (!c.started.isEmpty()) {
            EXPECT_EQ(starts.calls()[0].program, c.started) << c.name;
        }
        // The user is told in both kinds of failure: no tool was found, or one was found and its
        // start failed.
        const bool told = c.started.isEmpty() || !c.starts;
        ASSERT_EQ(prompts.messages.size(), told ? 1 : 0) << c.name;
        if (told) {
            EXPECT_EQ(prompts.messages[0].text, "Unavailable");
            EXPECT_EQ(prompts.messages[0].title, "Quake 4 Sentrel");
            EXPECT_EQ(prompts.messages[0].icon, Prompts::Icon::None);
        }
    }
}
