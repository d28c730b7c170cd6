#include "ui/StringTableText.h"

#include <QCoreApplication>
#include <vector>

#include "engine/record/OutputFormats.h"
#include "resources/Strings.h"

namespace scalindo::ui {
namespace {

constexpr char kContext[] = "Strings";

// The table's texts that take an argument.
constexpr int kTextsWithArgument[] = {IDS_CREATE_FOLDER, IDS_CREATE_FOLDER_FAILED, IDS_SAVE_FAILED,
                                      IDS_LOAD_FAILED, IDS_REPLACE_ORIGINALS};
// The table's texts without an argument that the engine words for the window: the first
// texts of the table, and the question before a batch replaces one original.
const std::vector<int>& PlainTexts() {
    static const std::vector<int> ids = [] {
        std::vector<int> all;
        for (int id = IDS_ABOUTBOX; id <= IDS_DONE; ++id) {
            all.push_back(id);
        }
        all.push_back(IDS_REPLACE_ORIGINAL);
        return all;
    }();
    return ids;
}

}  // namespace

QString ShownText(int id) {
    if (id == IDS_APP_TITLE) {
        return QString::fromStdString(LoadStringText(id));  // a name, never translated
    }
    return QCoreApplication::translate(kContext, LoadStringText(id).c_str());
}

QString ShownText(int id, const QString& arg) {
    QString text = ShownText(id);
    const int at = text.indexOf(QLatin1String("%s"));
    return at < 0 ? text : text.replace(at, 2, arg);
}

QString ShownMessage(const QString& english) {
    for (int id : kTextsWithArgument) {
        const QString pattern = QString::fromStdString(LoadStringText(id));
        const int at = pattern.indexOf(QLatin1String("%s"));
        const QString before = pattern.left(at);
        const QString after = pattern.mid(at + 2);
        if (english.size() >= before.size() + after.size() && english.startsWith(before) &&
            english.endsWith(after)) {
            return ShownText(
                id, english.mid(before.size(), english.size() - before.size() - after.size()));
        }
    }
    for (int id : PlainTexts()) {
        if (english == QString::fromStdString(LoadStringText(id))) {
            return ShownText(id);
        }
    }
    return english;
}

QStringList ShownFormatNames() {
    QStringList shown;
    const std::vector<std::string> english = OutputFormats().names;
    const std::vector<std::string> translated =
        SplitFormatNames(ShownText(IDS_OUTPUT_FORMATS).toStdString());
    // A translation that lost a name falls back to the English list.
    const auto& names = translated.size() == english.size() ? translated : english;
    for (const std::string& name : names) {
        shown << QString::fromStdString(name);
    }
    return shown;
}

}  // namespace scalindo::ui
