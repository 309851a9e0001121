/*
 * Gives the objects of a list's rows a timer that waits, fades the row's `Alpha` and then calls
 * the remover it was given.
 */
#include "client/ui/notices/fading_lines.h"

#include "engine/binding/object_list.h"
#include "engine/motion/tween.h"

namespace vesk {

void AutoDestroy::ForEachRow(Component& screen, ListBase& rows, std::function<void(const FadingRow&)> remove,
                             Timing timing) {
    screen.Object().Add<ObjectList>(rows, [=](SceneObject& object) { object.Add<AutoDestroy>(remove, timing); });
}

void AutoDestroy::OnFirstActivated() {
    After(timing_.delay, [this] { Fade(); });
}

void AutoDestroy::Fade() {
    FadingRow* row = DataContext::SourceOf<FadingRow>(Object());
    // An object with no row behind it has nothing to fade or remove, so it destroys itself.
    if (!row) return Object().Destroy();
    Tween(*this).Fade(row->Alpha, timing_.endValue, timing_.second).Call([this, row] { remove_(*row); });
}

}  // namespace vesk
