#pragma once

#include <QObject>
#include <QUrl>

namespace vesk::test {

/// Takes the pages that the game hands to the desktop's browser, so that a journey opens no real one; the desktop then
/// answers that a browser took the page.
class Browser final : public QObject {
    Q_OBJECT

public:
    /// Of the whole process, in the order that they came.
    static inline std::vector<QUrl> opened;

    Q_INVOKABLE void open(const QUrl& url) { opened.push_back(url); }
};

}  // namespace vesk::test
