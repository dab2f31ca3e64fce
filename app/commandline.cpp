/*
 * Decides from the argument list whether the program answers on the terminal and stops, or goes on
 * to open its windows. answerCommandLine declares help, version and every option in kQtOptions on
 * a QCommandLineParser, so Qt's own options pass through for QApplication to read. A parse error,
 * an unknown option or a positional argument becomes a refusal with exit code 2 and the usage on
 * standard error. answerOnTerminal turns argv into strings, prints both texts of the answer and
 * returns its exit code.
 */
#include "app/commandline.h"

#include <QCommandLineParser>
#include <cstdio>

#ifndef TESMARYN_VERSION
#error "TESMARYN_VERSION must be defined by the build"
#endif

namespace tes {
namespace {

// Options QGuiApplication, QApplication and the X11 platform take from the
// command line themselves; they only need to be let through.
struct QtOption {
    const char *name;
    // An option with a value is declared with a value name, so "-style fusion" takes "fusion" with
    // it instead of leaving it as a positional argument that would be refused.
    bool takesValue;
};
const QtOption kQtOptions[] = {
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qwindowgeometry", true},
    {"qwindowicon", true},
    {"qwindowtitle", true},
    {"session", true},
    {"reverse", false},
    {"testability", false},
    {"qmljsdebugger", true},
    {"style", true},
    {"stylesheet", true},
    {"widgetcount", false},
    {"display", true},
    {"geometry", true},
    {"name", true},
    {"title", true},
    {"icon", true},
    {"visual", true},
    {"nograb", false},
    {"dograb", false},
};

QString usage(const QString &program)
{
    return QStringLiteral("Использование: %1 [параметры]\n"
                          "Справочник и калькулятор врача анестезиолога-реаниматолога.\n"
                          "\n"
                          "Параметры:\n"
                          "  -h, --help     показать эту справку и выйти\n"
                          "  -v, --version  показать версию программы и выйти\n"
                          "Стандартные параметры Qt (-platform, -style и другие) тоже принимаются.\n")
        .arg(program);
}

// The argument as typed that carries option `name` ("-x", "--colour=red").
QString typedOption(const QStringList &arguments, const QString &name)
{
    // The text before any '=' is compared after stripping every leading dash, so "-x", "--x" and
    // "--colour=red" all match their bare names; for example, name "colour" returns
    // "--colour=red".
    for (const QString &a : arguments.mid(1)) {
        QString bare = a.section(u'=', 0, 0);
        while (bare.startsWith(u'-'))
            bare.remove(0, 1);
        if (a.startsWith(u'-') && bare == name)
            return a;
    }
    // When no argument carries the name, the bare name is shown instead.
    return name;
}

TerminalAnswer refuse(const QString &program, const QString &what)
{
    // Exit code 2, nothing on standard output; the reason, a blank line and then the usage go to
    // standard error.
    return {2, {}, QStringLiteral("%1: %2\n\n").arg(program, what) + usage(program)};
}

} // namespace

std::optional<TerminalAnswer> answerCommandLine(const QStringList &arguments)
{
    const QString program = QStringLiteral("tesmaryn");
    QCommandLineParser parser;
    // Qt's options are single-dash words: "-platform" is one option, not -p -l …
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("?")}, {});
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, {});
    parser.addOption(help);
    parser.addOption(version);
    for (const QtOption &o : kQtOptions)
        parser.addOption(o.takesValue ? QCommandLineOption(QLatin1String(o.name), {}, QStringLiteral("value"))
                                      : QCommandLineOption(QLatin1String(o.name)));

    // An empty list of unknown names means another kind of error, such as a missing value, which
    // is reported with the parser's own text.
    if (!parser.parse(arguments))
        return refuse(program, parser.unknownOptionNames().isEmpty()
                                   ? QStringLiteral("неверно заданы параметры (%1)").arg(parser.errorText())
                                   : QStringLiteral("неизвестный параметр «%1»")
                                         .arg(typedOption(arguments, parser.unknownOptionNames().first())));
    // Help is checked before version and before positional arguments, so "-h -v extra" prints only
    // the usage and exits with 0.
    if (parser.isSet(help))
        return TerminalAnswer{0, usage(program), {}};
    if (parser.isSet(version))
        return TerminalAnswer{0, program + QStringLiteral(" " TESMARYN_VERSION "\n"), {}};
    if (!parser.positionalArguments().isEmpty())
        return refuse(program, QStringLiteral("лишний аргумент «%1»").arg(parser.positionalArguments().first()));
    return std::nullopt;
}

std::optional<int> answerOnTerminal(int argc, char **argv)
{
    QStringList arguments;
    // argv is in the locale's encoding; the answer is converted back with toLocal8Bit when it is
    // printed.
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const std::optional<TerminalAnswer> answer = answerCommandLine(arguments);
    if (!answer)
        return std::nullopt;
    // Both streams are written; the empty one prints nothing.
    std::fputs(answer->out.toLocal8Bit().constData(), stdout);
    std::fputs(answer->err.toLocal8Bit().constData(), stderr);
    return answer->exitCode;
}

} // namespace tes
