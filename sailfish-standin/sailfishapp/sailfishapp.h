#pragma once

// Stand-in for the phone platform's application library: the one entry point
// that turns a process into a running QML application.
namespace SailfishApp {

// Creates the GUI application and a QML view, loads and shows the main page
// <dir of executable>/../share/<executable name>/qml/<executable name>.qml,
// runs the event loop and returns its exit code. A page that cannot be loaded
// prints the engine's errors and returns a non-zero code. The pages' texts
// come from <dir of executable>/../share/<executable name>/translations/:
// <executable name>-<language>.qm for the system's language, else
// <executable name>.qm.
int main(int &argc, char **argv);

} // namespace SailfishApp
