#pragma once

class QApplication;
class TMain;

// Runs the program on the bus installed for PortOut and PortIn: title "Velmora",
// the main window, its show starting the sequence, and the event loop until the
// main window has closed. Returns the loop's exit code.
int RunApplication(QApplication& application);
