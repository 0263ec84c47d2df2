#include "platform/qt/qt_command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <cstdio>

#include "platform/qt/qt_text.h"

namespace ostrel {
namespace {

constexpr int kUsageError = 2;

QString ToQString(std::string_view text) { return ostrel::ToQString(std::string(text)); }

int Refuse(const UiTexts& texts, const std::string& problem) {
    const std::string name = ToUtf8(QCoreApplication::applicationName());
    std::fprintf(stderr, "%s: %s\n%s\n", name.c_str(), problem.c_str(),
                 FillIn(texts.Translate("Try '%s --help' for more information."), {name}).c_str());
    return kUsageError;
}

// The options the desktop application takes for itself (-display :1,
// -style Fusion, ...): known to the parser so they are no mistake, left in the
// arguments for Qt, and not described in the program's help.
void AddQtGuiOptions(QCommandLineParser& parser) {
    for (const char* name : {"platform", "platformpluginpath", "platformtheme", "plugin",
                             "qwindowgeometry", "qwindowicon", "qwindowtitle", "session", "display",
                             "geometry", "style", "stylesheet", "name", "title", "visual"}) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : {"reverse", "widgetcount", "nograb", "dograb", "sync"}) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// The skin file of a folder, found as the program finds it in skin folders:
// ignoring ASCII case, since skins are made on case-insensitive systems.
QString SkinFileIn(const QDir& folder) {
    for (const QFileInfo& entry : folder.entryInfoList(QDir::Files | QDir::Readable)) {
        if (entry.fileName().compare(QStringLiteral("skin.ini"), Qt::CaseInsensitive) == 0) {
            return entry.absoluteFilePath();
        }
    }
    return {};
}

// The skin file of `given` (a skin folder, or a skin file itself), or empty
// with `problem` saying why there is none.
std::string FindSkinFile(const UiTexts& texts, const QString& given, std::string& problem) {
    const QFileInfo info(given);
    if (info.isFile()) return ToUtf8(info.absoluteFilePath());
    if (!info.isDir()) {
        problem =
            FillIn(texts.Translate("--skin: the folder '%s' does not exist"), {ToUtf8(given)});
        return {};
    }
    const QString found = SkinFileIn(QDir(info.absoluteFilePath()));
    if (found.isEmpty()) {
        problem =
            FillIn(texts.Translate("--skin: the folder '%s' holds no skin.ini"), {ToUtf8(given)});
    }
    return ToUtf8(found);
}

}  // namespace

int ParseMonitorCommandLine(const QStringList& arguments, const UiTexts& texts,
                            MonitorCommandLine& line) {
    QCommandLineParser parser;
    // Qt's options are written with one dash; the program's with two.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        ToQString(texts.Translate("A skinnable desktop system monitor.")));
    // Qt's own help and version options would describe themselves in texts
    // that Qt does not translate into every language the program speaks.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  ToQString(texts.Translate("Show this help and exit.")));
    const QCommandLineOption version(
        {QStringLiteral("v"), QStringLiteral("version")},
        ToQString(texts.Translate("Show the program's version and exit.")));
    parser.addOption(help);
    parser.addOption(version);
    const QCommandLineOption skin(
        QStringLiteral("skin"),
        ToQString(texts.Translate(
            "Start this run with the skin in FOLDER (or the skin file FOLDER names); "
            "the skin chosen in the menu stays saved.")),
        ToQString(texts.Translate("FOLDER")));
    const QCommandLineOption verbose(
        QStringLiteral("verbose"),
        ToQString(texts.Translate(
            "Say on standard error what the program finds at start (the settings file, "
            "the skin, the display, the compositor, the notification area and the "
            "hotkeys) and at its end what its sampling ticks and frames cost.")));
    parser.addOption(skin);
    parser.addOption(verbose);
    AddQtGuiOptions(parser);
    if (!parser.parse(arguments)) return Refuse(texts, ToUtf8(parser.errorText()));
    if (parser.isSet(help)) {
        std::fputs(ToUtf8(parser.helpText()).c_str(), stdout);
        return 0;
    }
    if (parser.isSet(version)) {
        std::printf("%s %s\n", ToUtf8(QCoreApplication::applicationName()).c_str(),
                    ToUtf8(QCoreApplication::applicationVersion()).c_str());
        return 0;
    }
    if (!parser.positionalArguments().isEmpty()) {
        return Refuse(texts, FillIn(texts.Translate("unexpected argument '%s'"),
                                    {ToUtf8(parser.positionalArguments().first())}));
    }
    line.verbose = parser.isSet(verbose);
    if (parser.isSet(QStringLiteral("display")))
        line.display = ToUtf8(parser.value(QStringLiteral("display")));
    if (parser.isSet(skin)) {
        std::string problem;
        line.skinFile = FindSkinFile(texts, parser.value(skin), problem);
        if (line.skinFile.empty()) return Refuse(texts, problem);
    }
    return -1;
}

}  // namespace ostrel
