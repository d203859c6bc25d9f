#pragma once

class InstallerStart;
class OpenFileDialog;
class PopupMenuHost;
class ProcessExit;
class ProcessStart;
class Prompts;
class UpdateCheck;
class WindowOpener;

// The outside world and the program's other windows, as the main window reaches them.
struct MainWindowServices {
    Prompts &prompts;
    ProcessStart &processStart;
    OpenFileDialog &openFileDialog;
    PopupMenuHost &popupMenus;
    ProcessExit &processExit;
    InstallerStart &installerStart;
    UpdateCheck &updateCheck;
    WindowOpener &windows;
};
