/*
 * Builds a layout's qrc address from its path and reads its text through that same address, which
 * QQmlFile turns into a name QFile can open.
 */
#include "shell/layouts.h"

#include <QFile>
#include <QQmlFile>

#include "shell/qt_text.h"

namespace vesk::shell {

QUrl LayoutAddress(std::string_view layout) {
    return QUrl(kLayoutsImportPath + QStringLiteral("/") + ToQt(layout));
}

std::optional<std::string> LayoutText(std::string_view layout) {
    QFile file(QQmlFile::urlToLocalFileOrQrc(LayoutAddress(layout)));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll().toStdString();
}

}  // namespace vesk::shell
