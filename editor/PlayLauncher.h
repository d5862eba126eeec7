#pragma once

#include <QString>

// Starts the game on a saved board, as a program of its own, from a folder
// whose sounds it can play.
class CPlayLauncher final {
public:
    // False when the game could not be found or started.
    static bool Launch(const QString& boardPath);
    // The game beside this program, else the one on the PATH; empty for none.
    static QString GameProgram();
    // The installed data folder: Sounds/ and the sample boards in questions/.
    static QString InstalledDataFolder();
};
