/*
 * Runs a command's body while it is present and enabled, and notifies listeners only when the
 * enabled flag really changes.
 */
#include "engine/binding/command.h"

namespace vesk {

void Command::SetEnabled(bool enabled) {
    if (std::exchange(enabled_, enabled) != enabled) Notify();
}

void Command::Execute(const BoundValue& argument) {
    if (!CanExecute()) return;
    const auto pin = Holder().Pin();
    const Call body = body_;  // it may replace itself
    Guarded(MemberName(), [&] { body(argument); });
}

}  // namespace vesk
