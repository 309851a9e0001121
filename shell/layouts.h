#pragma once

#include <QUrl>
#include <optional>
#include <string>
#include <string_view>

namespace vesk::shell {

// The layouts are compiled into the program when it is built (cmake/layouts.cmake), each under its path from the
// project's root, and the kit beside them as the module Kit.

/// Where the QML engine looks for modules, Kit among them.
inline constexpr char kLayoutsImportPath[] = "qrc:/layouts";

/// Where the layout with this path from the project's root lies in the program.
QUrl LayoutAddress(std::string_view layout);

/// The text of that layout as it was built, or nothing if no layout lies there.
std::optional<std::string> LayoutText(std::string_view layout);

}  // namespace vesk::shell
