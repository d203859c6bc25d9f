#pragma once

#include "platform/registry.h"

#include <QString>

class ProcessStart;
class Prompts;

// One registry value as text: a string as stored (less a final zero byte), a 32-bit number
// as "&h" and its bytes in hexadecimal, two digits each, the last byte first; another type
// leaves KeyVal as it was. False, with KeyVal empty, when the value cannot be read.
bool GetKeyValue(Registry &registry, Registry::Root KeyRoot, const QString &KeyName,
    const QString &SubKeyRef, QString &KeyVal);

// Starts the system information tool the registry names, or shows the unavailable text in
// a box titled with the program's name.
void StartSysInfo(Registry &registry, ProcessStart &processStart, Prompts &prompts,
    const QString &SysInfoUnavailableText);
