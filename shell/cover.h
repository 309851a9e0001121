#pragma once

#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickItem>

#include "engine/core/geometry.h"

namespace vesk::shell {

/// Marks the item that holds it as a control over the world, such as the stick or the task panel: the scene's names
/// keep out from under it. It takes no room in a row or column.
class Cover : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)

public:
    using QObject::QObject;
    ~Cover() override;

    /// Where the covers that can be seen lie over `item`, in its units with y up from its bottom edge.
    static std::vector<Rect> Over(const QQuickItem& item);

private:
    void classBegin() override {}
    void componentComplete() override;

    QPointer<QQuickItem> item_;
};

}  // namespace vesk::shell
