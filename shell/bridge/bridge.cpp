#include "shell/bridge/bridge.h"

#include <QColor>
#include <QFile>
#include <QFileInfo>

#include "shell/bridge/links.h"
#include "shell/qt_text.h"

namespace vesk::shell {
namespace {

/// Qt's own reflection has no room for names that are only known at run time, or are Chinese, and it lets a wrong
/// name pass as `undefined`. So a script proxy asks the link for each name once, and then reads that member's value.
constexpr char kDisguise[] = R"js((function (link) {
    const members = Object.create(null);
    const member = name => members[name] || (members[name] = link.member(name));
    return new Proxy({}, {
        get(plain, name) {
            const known = members[name];
            if (known) return known.value;
            if (typeof name !== "string" || name in plain) return plain[name];
            if (name === "$") return link;
            if (name[0] === "$") return member(name.slice(1));
            return member(name)?.value;
        },
        set(plain, name, value) {
            const found = member(name);
            if (found) found.value = value;
            return true;
        }
    });
}))js";

/// Handing on a change may make a layout write something, and that is handed on too, but not for ever.
constexpr int kMostPasses = 8;

}  // namespace

Bridge::Bridge(QJSEngine& script) : script_(script), disguise_(script.evaluate(kDisguise)) {}

Bridge::~Bridge() = default;

QJSValue Bridge::Disguise(QObject& link) {
    QJSEngine::setObjectOwnership(&link, QJSEngine::CppOwnership);
    return disguise_.call({script_.newQObject(&link)});
}

QJSValue Bridge::ToScript(Bindable* object) {
    if (!object) return QJSValue::NullValue;
    std::unique_ptr<ObjectLink>& link = objects_[object->GetLife().get()];
    if (!link) {
        link = std::make_unique<ObjectLink>(*this, *object);
        link->disguised = Disguise(*link);
    }
    return link->disguised;
}

std::unique_ptr<ObjectLink> Bridge::LinkOfView(Bindable& object) {
    auto link = std::make_unique<ObjectLink>(*this, object);
    link->disguised = Disguise(*link);
    return link;
}

Bindable* Bridge::FromScript(const QJSValue& value) {
    const auto* link = qobject_cast<ObjectLink*>(value.isObject() ? value.property("$").toQObject() : nullptr);
    return link ? link->Target() : nullptr;
}

QJSValue Bridge::NamedSources() {
    if (!sources_) sources_ = std::make_unique<SourcesLink>(*this);
    return Disguise(*sources_);
}

void Bridge::MarkChanged(MemberLink& member) {
    changed_.emplace_back(&member);
}

void Bridge::Flush() {
    if (sources_) sources_->Refresh();
    for (int pass = 0; pass < kMostPasses && !changed_.empty(); ++pass) {
        for (const QPointer<MemberLink>& member : std::exchange(changed_, {})) {
            if (member) member->Refresh();
        }
    }
    DropFreed();
}

void Bridge::NoteFreed(ObjectLink& link) {
    // The link holds the object's life, whose address is its key, so no other object can have taken it.
    const auto found = objects_.find(link.TargetLife());
    if (found == objects_.end() || found->second.get() != &link) return;
    dying_.push_back(std::move(found->second));
    objects_.erase(found);
}

/// A freed object's link stays for one more frame, since a list lets go of its delegates only when it is laid out.
void Bridge::DropFreed() {
    freed_ = std::exchange(dying_, {});
}

void CheckNames(const QString& layout, const Bindable& object) {
    QFile file(layout);
    if (!file.open(QIODevice::ReadOnly)) return;
    const QByteArray text = file.readAll();
    for (const std::string& name : MissingNames(std::string_view(text.data(), text.size()), object)) {
        LogError("{0} names {1}, which {2} lacks", QFileInfo(file).fileName().toStdString(), name, object.ClassName());
    }
}

QVariant ToVariant(const BoundValue& value) {
    if (const auto* flag = std::get_if<bool>(&value)) return *flag;
    if (const auto* number = std::get_if<double>(&value)) return *number;
    // Whatever a label is given is bounded, so that no text, from wherever, holds a frame; controls are made visible.
    if (const auto* text = std::get_if<std::string>(&value)) return ToQt(ShownText(*text, kLongestBound));
    if (const auto* color = std::get_if<Color>(&value)) return QColor(color->r, color->g, color->b, color->a);
    if (const auto* number = std::get_if<int64_t>(&value)) {
        // As a double, a million would be written 1e+06.
        return std::in_range<int>(*number) ? QVariant(static_cast<int>(*number)) : static_cast<double>(*number);
    }
    if (const auto* texts = std::get_if<std::vector<std::string>>(&value)) {
        QStringList list;
        for (const std::string& text : *texts) list.append(ToQt(text));
        return list;
    }
    // Empty text can be shown, and is false too.
    return QString();
}

BoundValue FromVariant(const QVariant& value) {
    switch (value.typeId()) {
        case QMetaType::Bool:
            return value.toBool();
        case QMetaType::Int:
            return int64_t{value.toInt()};
        case QMetaType::Double:
            return value.toDouble();
        case QMetaType::QString:
            return value.toString().toStdString();
        default:
            return {};
    }
}

}  // namespace vesk::shell
