#pragma once
// The command line: --help and --version answer on the terminal without a
// window; Qt's own options (-platform, -style, …) are left to QApplication;
// anything else is refused with the usage.

#include <QString>
#include <QStringList>
#include <optional>

namespace tes {

struct TerminalAnswer {
    int exitCode = 0;
    QString out; // for standard output
    QString err; // for standard error
};

// What the program answers to `arguments` (the program name first), or
// nothing when it is to start its windows.
std::optional<TerminalAnswer> answerCommandLine(const QStringList &arguments);

// answerCommandLine for main(): prints the answer and gives its exit code.
std::optional<int> answerOnTerminal(int argc, char **argv);

} // namespace tes
